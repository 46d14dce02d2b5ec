# What `cmake --install` lays down. The game finds its data at ../share/quillmoor from its own folder, so a prefix
# may be moved.

find_file(QUILLMOOR_FONT_LICENCE copyright
    PATHS /usr/share/doc/fonts-vollkorn NO_DEFAULT_PATH DOC "Vollkorn's licence" REQUIRED)
find_file(QUILLMOOR_SOUND_FONT_LICENCE copyright
    PATHS /usr/share/doc/musescore-general-soundfont-small NO_DEFAULT_PATH DOC "The sound font's licence" REQUIRED)

block()
    set(icon ${PROJECT_BINARY_DIR}/quillmoor.png)
    set(drawing ${QUILLMOOR_CONTENT_DIR}/art/ui/icon.svg)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${RSVG_CONVERT} --output=${icon} ${drawing}
        DEPENDS ${drawing}
        COMMENT "Baking the desktop icon"
        VERBATIM)
    add_custom_target(bake-icon DEPENDS ${icon})
    add_dependencies(bake bake-icon)

    install(TARGETS quillmoor DESTINATION bin)
    install(DIRECTORY ${QUILLMOOR_BAKED_DIR}/ DESTINATION share/quillmoor/baked)
    # File by file, so that the folders which hold only sources are left out.
    file(GLOB_RECURSE definitions CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${QUILLMOOR_CONTENT_DIR}/*.yaml)
    foreach(definition IN LISTS definitions)
        cmake_path(GET definition PARENT_PATH folder)
        install(FILES ${definition} DESTINATION share/quillmoor/${folder})
    endforeach()

    install(FILES packaging/quillmoor.desktop DESTINATION share/applications)
    install(FILES ${icon} DESTINATION share/icons/hicolor/128x128/apps)
    install(FILES ${QUILLMOOR_FONT_LICENCE} DESTINATION share/doc/quillmoor RENAME Vollkorn.txt)
    install(FILES ${QUILLMOOR_SOUND_FONT_LICENCE} DESTINATION share/doc/quillmoor RENAME MuseScore_General.txt)
endblock()
