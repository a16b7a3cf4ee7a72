# expect_run(<name> <expected status> <stdout regex> <stderr regex> [arguments...])
# Runs ${PROGRAM} ${EXPECT_RUN_OPTIONS} <arguments> with no display in the
# environment (at most EXPECT_RUN_TIMEOUT seconds, 60 when unset) and adds to
# the caller's `failures` what differs from the expected status and output.
# An empty regex stands for empty output. For the -P scripts of the command
# line's tests: include() it after setting PROGRAM.
function(expect_run name status out_regex err_regex)
  if(NOT DEFINED EXPECT_RUN_TIMEOUT)
    set(EXPECT_RUN_TIMEOUT 60)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          --unset=QT_QPA_PLATFORM ${PROGRAM} ${EXPECT_RUN_OPTIONS} ${ARGN}
                  RESULT_VARIABLE got_status OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT ${EXPECT_RUN_TIMEOUT})
  set(problems "")
  if(NOT got_status STREQUAL status)
    string(APPEND problems "\n  exit status ${got_status}, expected ${status}")
  endif()
  foreach(stream out err)
    if(${stream}_regex STREQUAL "")
      if(NOT ${stream} STREQUAL "")
        string(APPEND problems "\n  std${stream} should be empty")
      endif()
    elseif(NOT ${stream} MATCHES "${${stream}_regex}")
      string(APPEND problems "\n  std${stream} does not match ${${stream}_regex}")
    endif()
  endforeach()
  if(problems)
    set(failures "${failures}\n${name}:${problems}\n  stdout: [${out}]\n  stderr: [${err}]"
        PARENT_SCOPE)
  endif()
endfunction()
