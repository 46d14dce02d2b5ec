# Bakes each content/art/<name>.svg into art/<name>.sprites.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# The tool shares one file with the engine instead of linking it, so that engine changes bake nothing again.
add_executable(quillmoor-bake-art
    tools/bake/BakeArt.cpp tools/bake/SvgDocument.cpp src/Engine/Graphics/SpriteFile.cpp)
set_target_properties(quillmoor-bake-art PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
target_include_directories(quillmoor-bake-art PRIVATE src)
target_compile_options(quillmoor-bake-art PRIVATE -O2 $<$<BOOL:${QUILLMOOR_FUZZ}>:-fno-sanitize=all>)
target_link_libraries(quillmoor-bake-art PRIVATE stb)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${QUILLMOOR_CONTENT_DIR} ${QUILLMOOR_CONTENT_DIR}/art/*.svg)
set(baked_art)
foreach(drawing IN LISTS drawings)
    cmake_path(REPLACE_EXTENSION drawing LAST_ONLY .sprites OUTPUT_VARIABLE sprites)
    add_custom_command(
        OUTPUT ${QUILLMOOR_BAKED_DIR}/${sprites}
        COMMAND quillmoor-bake-art ${RSVG_CONVERT} ${QUILLMOOR_CONTENT_DIR}/${drawing} ${QUILLMOOR_BAKED_DIR}/${sprites}
        DEPENDS quillmoor-bake-art ${QUILLMOOR_CONTENT_DIR}/${drawing}
        COMMENT "Baking ${drawing}"
        VERBATIM)
    list(APPEND baked_art ${QUILLMOOR_BAKED_DIR}/${sprites})
endforeach()

# What was baked from a drawing that is gone would hide a broken reference.
file(GLOB_RECURSE stale_art ${QUILLMOOR_BAKED_DIR}/art/*)
list(REMOVE_ITEM stale_art ${baked_art})
if(stale_art)
    file(REMOVE ${stale_art})
endif()

add_custom_target(bake-art DEPENDS ${baked_art})
add_dependencies(bake bake-art)
