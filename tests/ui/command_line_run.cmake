# Runs the program with --help, --version, a bad option and no option at all,
# with no display in the environment, and checks what it prints where and its
# exit statuses. With INSTALL_ROOT, first installs the build in BUILD_DIR
# there and runs the installed program instead of PROGRAM.
#
# cmake -D PROGRAM=... -D VERSION=... [-D BUILD_DIR=... -D INSTALL_ROOT=...]
#       -P command_line_run.cmake
if(INSTALL_ROOT)
  file(REMOVE_RECURSE ${INSTALL_ROOT})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${INSTALL_ROOT}/usr
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  set(PROGRAM ${INSTALL_ROOT}/usr/bin/orvalen)
endif()
if(NOT EXISTS ${PROGRAM})
  message(FATAL_ERROR "no program at ${PROGRAM}")
endif()

set(failures "")
set(EXPECT_RUN_TIMEOUT 20)
include(${CMAKE_CURRENT_LIST_DIR}/expect_run.cmake)

string(REPLACE "." "\\." version_regex "${VERSION}")
# The usage line naming the program as typed, and the options among others.
set(help_regex "^Usage: orvalen \\[options\\]\n.*\n  -h, --help .*\n  -v, --version .*")
expect_run(help 0 "${help_regex}\n  --render <FILE> .*\n$" "" --help)
expect_run(short-help 0 "${help_regex}" "" -h)
expect_run(version 0 "^Orvalen ${version_regex}\n$" "" --version)
expect_run(short-version 0 "^Orvalen ${version_regex}\n$" "" -v)
# One line naming the option, with the hint.
expect_run(bad-option 2 "" "^orvalen: unknown option '--no-such-option'[^\n]*orvalen --help[^\n]*\n$"
    --no-such-option)
# A word after one dash, as Qt's own programs take it, is named as typed.
expect_run(platform-option 2 "" "^orvalen: unknown option '-platform'[^\n]*orvalen --help[^\n]*\n$"
    -platform offscreen)
expect_run(bad-argument 2 "" "^orvalen: [^\n]*'picture\\.png'[^\n]*orvalen --help[^\n]*\n$" picture.png)
# Without options the window is wanted, and it needs a display.
expect_run(no-display 1 "" "^orvalen: no graphical display found[^\n]*\n$")

if(failures)
  message(FATAL_ERROR "${PROGRAM}:${failures}")
endif()
