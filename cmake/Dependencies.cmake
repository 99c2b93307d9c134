# The libraries that Quillory builds on. scripts/packages.txt names the packages that bring them.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick Svg Multimedia Test)
find_package(Qt6Keychain REQUIRED)
find_package(Protobuf REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(GRPC REQUIRED IMPORTED_TARGET grpc++)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(Threads REQUIRED)
find_file(QUILLORY_TYPEFACE Quicksand-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand TTF REQUIRED)

if(QUILLORY_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()

get_target_property(QUILLORY_MOC Qt6::moc LOCATION)
get_target_property(qml_integration_folders Qt6::QmlIntegration INTERFACE_INCLUDE_DIRECTORIES)
find_file(QUILLORY_QML_MACROS qqmlintegration.h PATHS ${qml_integration_folders} REQUIRED)
configure_file("${CMAKE_CURRENT_LIST_DIR}/QuickMoc.in" quick-moc @ONLY)
