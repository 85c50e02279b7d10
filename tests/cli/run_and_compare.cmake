# Runs the tool once and compares what it printed, whole, with the expected
# files. Variables:
#   PROGRAM          the executable
#   EMULATOR         what runs it when it was cross-built, "|" separated (optional)
#   ARGS             its arguments, separated by "|"
#   WORKDIR          where it runs
#   INPUT            file for standard input (optional)
#   EXPECTED_STATUS  the exit status
#   EXPECTED_STDOUT  file with the whole standard output (optional: empty)
#   EXPECTED_STDERR  file with the whole standard error (optional: empty)
#   STDERR_REGEX     instead of EXPECTED_STDERR: a pattern standard error must match
#   FRESH_DIR        a directory removed before the run (optional)
#   LISTED_DIR, EXPECTED_LIST
#                    after the run, the sorted file names under LISTED_DIR
#                    (recursively) must equal EXPECTED_LIST ("|" separated)

string(REPLACE "|" ";" arguments "${ARGS}")
string(REPLACE "|" ";" emulator "${EMULATOR}")
if(FRESH_DIR)
  file(REMOVE_RECURSE "${FRESH_DIR}")
endif()
set(input_option)
if(INPUT)
  set(input_option INPUT_FILE "${INPUT}")
endif()
execute_process(
  COMMAND ${emulator} "${PROGRAM}" ${arguments}
  WORKING_DIRECTORY "${WORKDIR}"
  ${input_option}
  OUTPUT_VARIABLE actual_stdout
  ERROR_VARIABLE actual_stderr
  RESULT_VARIABLE actual_status)

set(failures "")
if(NOT actual_status STREQUAL EXPECTED_STATUS)
  string(APPEND failures "exit status ${actual_status}, expected ${EXPECTED_STATUS}\n")
endif()

function(compare_text what actual expected_file)
  set(expected "")
  if(expected_file)
    file(READ "${expected_file}" expected)
  endif()
  if(NOT actual STREQUAL expected)
    get_filename_component(name "${expected_file}" NAME)
    set(saved "${CMAKE_CURRENT_BINARY_DIR}/actual-${what}-${name}")
    file(WRITE "${saved}" "${actual}")
    set(failures "${failures}${what} differs from ${expected_file} (actual in ${saved})\n" PARENT_SCOPE)
  endif()
endfunction()

compare_text(stdout "${actual_stdout}" "${EXPECTED_STDOUT}")
if(STDERR_REGEX)
  if(NOT actual_stderr MATCHES "${STDERR_REGEX}")
    string(APPEND failures "stderr does not match \"${STDERR_REGEX}\":\n${actual_stderr}\n")
  endif()
else()
  compare_text(stderr "${actual_stderr}" "${EXPECTED_STDERR}")
endif()

if(LISTED_DIR)
  file(GLOB_RECURSE listed RELATIVE "${LISTED_DIR}" "${LISTED_DIR}/*")
  list(SORT listed)
  string(REPLACE "|" ";" expected_list "${EXPECTED_LIST}")
  list(SORT expected_list)
  if(NOT listed STREQUAL expected_list)
    string(APPEND failures "files in ${LISTED_DIR}: ${listed}\n  expected: ${expected_list}\n")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
