# Run after a GoogleTest program is built: lists its cases and writes one
# CTest test per test suite (a suite's cases share one process, which saves
# the start-up of a sanitized program for every case while keeping the
# suites of one program running side by side).
#
# Input variables: PROGRAM, WORKDIR, PREFIX, TIMEOUT, OUT, and SERIAL (true:
# no other test runs beside these).
execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKDIR}"
  TIMEOUT 300
  RESULT_VARIABLE result
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
endif()

# Only the suite lines matter; characters that CMake's lists treat as
# separators or brackets can appear in the comments of parameterized cases.
string(REGEX REPLACE "[][;\\\\]" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(count 0)
set(serial "")
if(SERIAL)
  set(serial " RUN_SERIAL TRUE")
endif()
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND script
      "add_test([==[${PREFIX}${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${PREFIX}${suite}]==] PROPERTIES"
      " WORKING_DIRECTORY [==[${WORKDIR}]==] TIMEOUT ${TIMEOUT}${serial})\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} lists no test suites:\n${listing}")
endif()
file(WRITE "${OUT}" "${script}")
