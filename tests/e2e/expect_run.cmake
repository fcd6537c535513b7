# Runs a program and checks its exit status and output; for tests of the
# command-line tools.
#
#   cmake -DEXECUTABLE=path "-DARGUMENTS=a,b,c" -DEXIT=0
#         [-DSTDIN_FILE=file] [-DWORKING_DIRECTORY=dir] [-DENVIRONMENT=A=1,B=2]
#         [-DEXPECTED_STDOUT_FILE=file] [-DSTDOUT_REGEX=re] [-DSTDERR_REGEX=re]
#         [-DEXISTING_PATHS=a,b] [-DABSENT_GLOB=pattern]
#         [-DGIVEN_FILES=source=target,...] [-DEXPECTED_FILES=produced=expected,...]
#         -P expect_run.cmake
#
# EXISTING_PATHS must be there after the run, and nothing may match ABSENT_GLOB.
# ARGUMENTS and ENVIRONMENT are separated by commas, as a CMake list cannot
# pass through -D. WORKING_DIRECTORY is made afresh for each run. GIVEN_FILES
# are copied into it before the run (target relative to it); after the run
# each produced file (relative to it) must equal its expected file byte for
# byte.

string(REPLACE "," ";" arguments "${ARGUMENTS}")
set(command ${EXECUTABLE} ${arguments})
if(DEFINED ENVIRONMENT)
  string(REPLACE "," ";" environment "${ENVIRONMENT}")
  set(command ${CMAKE_COMMAND} -E env ${environment} ${command})
endif()
if(DEFINED WORKING_DIRECTORY)
  file(REMOVE_RECURSE ${WORKING_DIRECTORY})
  file(MAKE_DIRECTORY ${WORKING_DIRECTORY})
else()
  set(WORKING_DIRECTORY .)
endif()
string(REPLACE "," ";" given_files "${GIVEN_FILES}")
foreach(pair IN LISTS given_files)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  get_filename_component(target_folder ${WORKING_DIRECTORY}/${target} DIRECTORY)
  file(MAKE_DIRECTORY ${target_folder})
  file(COPY_FILE ${source} ${WORKING_DIRECTORY}/${target})
endforeach()
if(NOT DEFINED STDIN_FILE)
  set(STDIN_FILE /dev/null)
endif()

execute_process(COMMAND ${command}
  WORKING_DIRECTORY ${WORKING_DIRECTORY}
  INPUT_FILE ${STDIN_FILE}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)

set(failed FALSE)
if(NOT "${status}" STREQUAL "${EXIT}")
  message(SEND_ERROR "exit status ${status}, expected ${EXIT}")
  set(failed TRUE)
endif()
if(DEFINED EXPECTED_STDOUT_FILE)
  file(READ ${EXPECTED_STDOUT_FILE} expected)
  if(NOT out STREQUAL expected)
    message(SEND_ERROR "standard output differs from ${EXPECTED_STDOUT_FILE}")
    set(failed TRUE)
  endif()
endif()
if(DEFINED STDOUT_REGEX AND NOT out MATCHES "${STDOUT_REGEX}")
  message(SEND_ERROR "standard output does not match: ${STDOUT_REGEX}")
  set(failed TRUE)
endif()
if(DEFINED STDERR_REGEX AND NOT err MATCHES "${STDERR_REGEX}")
  message(SEND_ERROR "standard error does not match: ${STDERR_REGEX}")
  set(failed TRUE)
endif()
if(DEFINED EXISTING_PATHS)
  string(REPLACE "," ";" paths "${EXISTING_PATHS}")
  foreach(path ${paths})
    if(NOT EXISTS ${path})
      message(SEND_ERROR "${path} is missing after the run")
      set(failed TRUE)
    endif()
  endforeach()
endif()
if(DEFINED ABSENT_GLOB)
  file(GLOB left_behind ${ABSENT_GLOB})
  if(left_behind)
    message(SEND_ERROR "left behind: ${left_behind}")
    set(failed TRUE)
  endif()
endif()
string(REPLACE "," ";" expected_files "${EXPECTED_FILES}")
foreach(pair IN LISTS expected_files)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 produced)
  list(GET pair 1 expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORKING_DIRECTORY}/${produced} ${expected}
    RESULT_VARIABLE differs)
  if(differs)
    message(SEND_ERROR "${produced} differs from ${expected} (or is missing)")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "--- standard output:\n${out}\n--- standard error:\n${err}")
endif()
