# The translations: one gettext PO file per language, po/<tag>.po, named by the language's tag
# (en, zh-Hans, ko). A fifth language is one more file there; everything below finds it.
file(GLOB SANSU_PO_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
list(SORT SANSU_PO_FILES)
find_program(SANSU_MSGFMT msgfmt REQUIRED DOC "gettext's msgfmt (Debian's gettext)")
find_program(SANSU_XGETTEXT xgettext REQUIRED DOC "gettext's xgettext (Debian's gettext)")
find_program(SANSU_MSGCMP msgcmp REQUIRED DOC "gettext's msgcmp (Debian's gettext)")

# sansu_locales(<tag> <variable>): the locale names a language's files go under outside the
# program (the desktop entry's keys, the AppStream listing, the manual pages' folder), as the
# desktops match them against LANG: Simplified Chinese is what zh_CN and zh_SG read; a tag
# with a region is written with "_" (pt-BR: pt_BR). The first one names the manual's folder.
function(sansu_locales tag variable)
    if(tag STREQUAL "zh-Hans")
        set(locales zh_CN zh_SG)
    else()
        string(REPLACE "-" "_" locales ${tag})
    endif()
    set(${variable} ${locales} PARENT_SCOPE)
endfunction()

# sansu_translated_file(<template> <output> DESKTOP|XML): the Japanese template with every
# language's texts added from its PO file by msgfmt --desktop or --xml (gettext's rules for
# AppStream), all languages in one pass: added one after another, a translation written like its
# Japanese text (Chinese 等分法) would be translated again. msgfmt reads the languages from a
# folder of PO files named by locale, with its LINGUAS. Every entry is fuzzy until a native speaker
# has reviewed it, and fuzzy entries are used.
function(sansu_translated_file template output kind)
    string(TOLOWER ${kind} mode)
    set(folder ${output}.po)
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY ${folder})
    set(linguas)
    foreach(po IN LISTS SANSU_PO_FILES)
        get_filename_component(tag ${po} NAME_WE)
        sansu_locales(${tag} locales)
        foreach(locale IN LISTS locales)
            file(CREATE_LINK ${po} ${folder}/${locale}.po SYMBOLIC)
            string(APPEND linguas "${locale}\n")
        endforeach()
    endforeach()
    file(WRITE ${folder}/LINGUAS "${linguas}")
    add_custom_command(OUTPUT ${output}
        COMMAND ${SANSU_MSGFMT} --${mode} --use-fuzzy --template=${template} -d ${folder} -o ${output}
        DEPENDS ${template} ${SANSU_PO_FILES}
        COMMENT "Adding the translations to ${output}"
        VERBATIM)
endfunction()
