# Checks and compiles the string tables under content/locale into locale/, and copies the font into fonts/.

find_program(MSGFMT msgfmt REQUIRED)
find_path(QUILLMOOR_FONT_DIR Vollkorn-SemiBold.ttf
    PATHS /usr/share/fonts PATH_SUFFIXES truetype/vollkorn vollkorn TTF DOC "Where Vollkorn is installed" REQUIRED)

block()
    set(root ${QUILLMOOR_CONTENT_DIR}/locale)
    set(check ${PROJECT_SOURCE_DIR}/tools/bake/check-translations.sh)
    file(GLOB catalogues CONFIGURE_DEPENDS ${root}/*/*.po)

    set(outputs)
    set(tables)
    foreach(catalogue IN LISTS catalogues)
        cmake_path(GET catalogue STEM table)
        cmake_path(GET catalogue PARENT_PATH folder)
        cmake_path(GET folder FILENAME language)
        set(compiled ${QUILLMOOR_BAKED_DIR}/locale/${language}/LC_MESSAGES)
        add_custom_command(OUTPUT ${compiled}/${table}.mo
            COMMAND ${CMAKE_COMMAND} -E make_directory ${compiled}
            COMMAND ${MSGFMT} -o ${compiled}/${table}.mo ${catalogue}
            DEPENDS ${catalogue}
            COMMENT "Baking locale/${language}/${table}.po"
            VERBATIM)
        list(APPEND outputs ${compiled}/${table}.mo)
        list(APPEND tables ${table})
    endforeach()

    list(REMOVE_DUPLICATES tables)
    foreach(table IN LISTS tables)
        set(keys ${QUILLMOOR_BAKED_DIR}/locale/keys/${table}.txt)
        add_custom_command(OUTPUT ${keys}
            COMMAND ${check} ${root} ${table} ${keys}
            DEPENDS ${check} ${catalogues}
            COMMENT "Checking the translations of ${table}"
            VERBATIM)
        list(APPEND outputs ${keys})
    endforeach()

    # The keys of a table that is gone would hide a broken reference.
    file(GLOB_RECURSE stale ${QUILLMOOR_BAKED_DIR}/locale/*)
    list(REMOVE_ITEM stale ${outputs})
    if(stale)
        file(REMOVE ${stale})
    endif()

    foreach(style SemiBold SemiBoldItalic ExtraBold ExtraBoldItalic)
        configure_file(${QUILLMOOR_FONT_DIR}/Vollkorn-${style}.ttf
            ${QUILLMOOR_BAKED_DIR}/fonts/Vollkorn-${style}.ttf COPYONLY)
    endforeach()

    add_custom_target(bake-locale DEPENDS ${outputs})
    add_dependencies(bake bake-locale)
endblock()
