# Bakes the recipes, lines and tunes under content/sound into clips under ${QUILLMOOR_BAKED_DIR}/sound.

foreach(tool sox flite abc2midi mftext fluidsynth)
    find_program(QUILLMOOR_${tool} ${tool} REQUIRED)
    mark_as_advanced(QUILLMOOR_${tool})
endforeach()
find_file(QUILLMOOR_SOUND_FONT MuseScore_General_Lite.sf3
    PATHS /usr/share/sounds/sf3 /usr/share/soundfonts DOC "The sound font that plays the tunes" REQUIRED)

block()
    set(root ${PROJECT_SOURCE_DIR}/content/sound)
    set(script ${PROJECT_SOURCE_DIR}/tools/bake/sound.sh)
    file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${root}
        ${root}/music/*.abc ${root}/effects/*.sh ${root}/voices/*.sh ${root}/narration/*.txt)

    set(receipts)
    foreach(source ${sources})
        # A recipe makes several clips, so the build tracks a receipt that lists them.
        set(receipt ${PROJECT_BINARY_DIR}/sound-receipts/${source}.list)
        set(inputs ${root}/${source} ${script})
        if(source MATCHES "\\.sh$")
            list(APPEND inputs ${root}/instruments.sh)
        endif()
        add_custom_command(OUTPUT ${receipt}
            COMMAND ${script} ${root}/${source} ${QUILLMOOR_BAKED_DIR}/sound ${receipt} ${QUILLMOOR_SOUND_FONT}
            DEPENDS ${inputs}
            COMMENT "Baking sound/${source}"
            VERBATIM)
        list(APPEND receipts ${receipt})
    endforeach()
    add_custom_target(bake-sound DEPENDS ${receipts})
    add_dependencies(bake bake-sound)
endblock()
