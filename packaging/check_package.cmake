# Builds the Debian package of the build in BUILD_DIR into WORK_DIR and checks
# it as a distribution would: lintian with every tag shown, pedantic and
# informational ones included, and the package's own overrides. Fails on any
# tag that is not overridden. Also checks that the manual page's source
# formats without a warning.
#
# cmake -D BUILD_DIR=... -D WORK_DIR=... -D CPACK=... -D LINTIAN=... -D GROFF=...
#       -D MANUAL_PAGE=... -P check_package.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

execute_process(COMMAND ${GROFF} -man -ww -z ${MANUAL_PAGE}
                RESULT_VARIABLE status ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "the manual page ${MANUAL_PAGE} does not format cleanly:\n${warnings}")
endif()

execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
                WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB packages ${WORK_DIR}/*.deb)
list(LENGTH packages count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages (status ${status}):\n${out}")
endif()

# Tags print as "<severity letter>: <package>: <tag> ..."; O: is an
# overridden one, N: an explanation.
execute_process(COMMAND ${LINTIAN} --info --display-info --pedantic --fail-on
                        error,warning,info,pedantic ${packages}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "(^|\n)[EWIPX]: [^\n]*" tags "${out}")
if(NOT status EQUAL 0 OR tags)
  message(FATAL_ERROR "lintian (status ${status}) on ${packages}:\n${out}\n${err}")
endif()
message(STATUS "lintian: no tags on ${packages}")
