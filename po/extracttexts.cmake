# The texts of the desktop entry and the AppStream listing, read from their templates by xgettext
# (the same rules msgfmt uses to put the translations back), as PO entries without the header
# xgettext writes: its date would make every run differ, and the template has a header of its own.
# The comment before a text in a template says the translators where it is shown.
#   cmake -DXGETTEXT=... -DSOURCE_DIR=... -DDESKTOP=... -DLISTING=... -DOUTPUT=... -P extracttexts.cmake
execute_process(
    COMMAND ${XGETTEXT} --from-code=UTF-8 --add-comments --add-location=file --no-wrap -o - ${DESKTOP} ${LISTING}
    WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE extracted
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "xgettext: ${errors}")
endif()
string(FIND "${extracted}" "\n\n" end)
if(end EQUAL -1)
    message(FATAL_ERROR "xgettext found no text in ${DESKTOP} and ${LISTING}")
endif()
math(EXPR end "${end} + 2")
string(SUBSTRING "${extracted}" ${end} -1 entries)
file(WRITE ${OUTPUT} "${entries}")
