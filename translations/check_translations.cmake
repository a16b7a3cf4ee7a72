# Fails when a translation file is behind the code: a text of the code that
# it lacks (lupdate adds it as unfinished), a text it keeps that the code no
# longer has (vanished or obsolete), or a translation left unfinished.
# PLURALS_TS_FILE, the source language's own file, holds the texts with a
# count alone (lupdate -pluralonly), each with its singular and plural.
# Works on copies: the files in translations/ are not touched.
#
# cmake -D LUPDATE=<lupdate> -D SOURCE_DIR=<repository> -D WORK=<folder>
#       -D TS_FILES=<a.ts;b.ts;...> -D PLURALS_TS_FILE=<en.ts> -P check_translations.cmake
foreach(var LUPDATE SOURCE_DIR WORK TS_FILES PLURALS_TS_FILE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(problems "")
foreach(ts IN LISTS TS_FILES PLURALS_TS_FILE)
  get_filename_component(name "${ts}" NAME)
  file(COPY "${ts}" DESTINATION "${WORK}")
  set(only "")
  if(ts STREQUAL PLURALS_TS_FILE)
    set(only -pluralonly)
  endif()
  execute_process(
    COMMAND "${LUPDATE}" -silent ${only} -locations none -I "${SOURCE_DIR}" "${SOURCE_DIR}/ui"
            -ts "${WORK}/${name}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
  endif()
  file(STRINGS "${WORK}/${name}" lines)
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)</source>")
      set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
      string(APPEND problems "  ${name}: \"${source}\" is ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR
          "translations out of step with the code (a text missing from a file shows as "
          "unfinished; `cmake --build build --target update_translations` brings the files up "
          "to date, then translate):\n${problems}")
endif()
message(STATUS "every text of the code is translated in ${TS_FILES} ${PLURALS_TS_FILE}")
