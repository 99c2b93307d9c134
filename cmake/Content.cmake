# Packs data/, assets/ and the typeface into the program, as the target quillory_content.

file(GLOB_RECURSE content CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" data/* assets/*)
set(entries "<file alias=\"fonts/Quicksand-Bold.ttf\">${QUILLORY_TYPEFACE}</file>\n")
foreach(file IN LISTS content)
    string(APPEND entries "<file alias=\"${file}\">${PROJECT_SOURCE_DIR}/${file}</file>\n")
endforeach()
file(CONFIGURE OUTPUT content.qrc CONTENT "<RCC><qresource>\n@entries@</qresource></RCC>\n" @ONLY)

qt_add_big_resources(content_object "${PROJECT_BINARY_DIR}/content.qrc" OPTIONS --no-compress)
add_custom_target(quillory_content_object DEPENDS ${content_object})

# Linked as an object: nothing calls into it, so a static library's member would be dropped.
add_library(quillory_content INTERFACE)
add_dependencies(quillory_content quillory_content_object)
target_link_libraries(quillory_content INTERFACE ${content_object} Qt6::Core)
