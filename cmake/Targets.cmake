# The kinds of target that the project is made of. A target takes every file in its folder, so adding
# a file needs no change to the build.

function(quillory_collect variable folder)
    list(TRANSFORM ARGN PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${ARGN})
    list(TRANSFORM files REPLACE "^\\./" "")
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

function(quillory_own_code target)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_compile_options(${target} PRIVATE ${QUILLORY_WARNINGS})
endfunction()

# quillory_add_library(<name> [FOLDER <folder>] [LINKS <library>...])
# A library of plain C++. A Main.cpp in its folder is left to the program that it starts.
function(quillory_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "LINKS")
    if(NOT arg_FOLDER)
        set(arg_FOLDER .)
    endif()
    quillory_collect(sources ${arg_FOLDER} *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "(^|/)Main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    quillory_own_code(${name})
endfunction()

# quillory_add_program(<name> <source> [LINKS <library>...])
function(quillory_add_program name source)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINKS")
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    quillory_own_code(${name})
endfunction()

# quillory_add_tests(<name> FOLDERS <folder>... [LINKS <library>...] [PRECOMPILE <header>...])
# One test program from the sources below the folders. CTest runs each case in a process of its own.
function(quillory_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINKS;PRECOMPILE")
    add_executable(${name})
    foreach(folder IN LISTS arg_FOLDERS)
        quillory_collect(sources ${folder} *.cpp *.h)
        target_sources(${name} PRIVATE ${sources})
    endforeach()
    target_link_libraries(${name} PRIVATE ${arg_LINKS} GTest::gmock)
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_compile_definitions(${name} PRIVATE QUILLORY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_precompile_headers(${name} PRIVATE ${arg_PRECOMPILE} <gmock/gmock.h>)
    quillory_own_code(${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# quillory_add_floor(<name> <QML module> [EXCLUDE <regex>] [LINKS <library>...] [IMPORTS <QML module>...]
#                    [PRECOMPILE <header>...] [SINGLETONS <QML file>...])
# A floor of the game: the C++ and QML files below this folder, as a library and a QML module.
function(quillory_add_floor name module)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "LINKS;IMPORTS;PRECOMPILE;SINGLETONS")
    quillory_collect(sources . *.cpp *.h)
    quillory_collect(qml_files . *.qml)
    list(FILTER sources EXCLUDE REGEX "(^|/)Main\\.cpp$")
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()

    # In the module the QML files lie side by side, so that a template's reference survives a move between folders.
    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    if(arg_SINGLETONS)
        set_source_files_properties(${arg_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()

    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES
        AUTOMOC ON
        AUTOMOC_EXECUTABLE "${PROJECT_BINARY_DIR}/quick-moc"
        QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    quillory_own_code(${name})

    # Without this, moc runs again only when a header it already knows changes, and misses a new one.
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")

    # Qt's generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/?[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    list(TRANSFORM folders PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    target_include_directories(${name} PRIVATE ${folders})

    string(REPLACE "." "/" module_path ${module})
    qt_add_qml_module(${name}
        URI ${module}
        VERSION 1.0
        RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml/${module_path}"
        DEPENDENCIES QtQuick ${arg_IMPORTS}
        QML_FILES ${qml_files}
        NO_LINT)
    target_precompile_headers(${name} PRIVATE ${arg_PRECOMPILE} <QtQml/qqmlprivate.h>)
endfunction()
