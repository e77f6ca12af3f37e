# The sanitized processes of a test run, the tests and the programs they start, write their
# reports into one directory: emptied before the run, and any report in it fails the run.
#   cmake -DREPORTS=<dir> [-DCLEAR=ON] -P sanitizer-reports.cmake
if(CLEAR)
    file(REMOVE_RECURSE ${REPORTS})
    file(MAKE_DIRECTORY ${REPORTS})
    return()
endif()
file(GLOB reports "${REPORTS}/*")
if(NOT reports)
    return()
endif()
foreach(report IN LISTS reports)
    file(READ ${report} text)
    message("${report}:\n${text}")
endforeach()
list(LENGTH reports count)
message(FATAL_ERROR "${count} sanitizer report(s)")
