# The one place where tests are registered with CTest, so that every test
# has a time limit: a hang fails that test within minutes and the run goes
# on.
#
# vx_add_gtests(<target> [UNITY] [SERIAL] [TIMEOUT <seconds>] [TEST_PREFIX <prefix>])
#   registers the GoogleTest cases of <target>, one CTest test per suite.
#   TIMEOUT raises the limit for a program whose suites need longer than
#   the default. UNITY compiles its sources in groups (their file-local
#   names must then differ from file to file). SERIAL runs its suites with
#   no other test beside them (for a program that needs a fixed port).
#
# vx_add_test(NAME <name> COMMAND <command...> [TIMEOUT <seconds>])
#   a plain test program with the same default limit.
# The default time limit of one test (a suite of cases), in seconds.
set(VX_TEST_TIMEOUT 300)
set(VX_GTEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/VxGtestSuites.cmake)
# Test programs marked UNITY compile their sources in groups of this many:
# a test file spends most of its compile on the headers and templates it
# shares with its neighbours, so a clean build takes half the time. 0 turns
# it off (each file alone, as when hunting a compile error).
set(VX_UNITY_TESTS 8 CACHE STRING "Test sources compiled together in one unit (0: each alone)")

function(vx_add_gtests target)
  cmake_parse_arguments(T "UNITY;SERIAL" "TIMEOUT;TEST_PREFIX" "" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT ${VX_TEST_TIMEOUT})
  endif()
  if(T_UNITY AND VX_UNITY_TESTS GREATER 0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VX_UNITY_TESTS})
  endif()
  # One CTest test per suite, listed from the program once it is built.
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -D PROGRAM=$<TARGET_FILE:${target}>
      -D WORKDIR=${CMAKE_CURRENT_BINARY_DIR}
      -D PREFIX=${T_TEST_PREFIX}
      -D TIMEOUT=${T_TIMEOUT}
      -D SERIAL=${T_SERIAL}
      -D OUT=${tests_file}
      -P ${VX_GTEST_SUITES_SCRIPT}
    BYPRODUCTS ${tests_file}
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  # A program not built yet stands as one failing test, with the same
  # limit as any other.
  # The paths go in as bracket arguments, which CMake takes as they are:
  # a checkout may lie in a folder whose name holds quotes, `$` or `\`.
  file(WRITE ${include_file}
    "if(EXISTS [==[${tests_file}]==])\n"
    "  include([==[${tests_file}]==])\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "  set_tests_properties(${target}_NOT_BUILT PROPERTIES TIMEOUT ${T_TIMEOUT})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

function(vx_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "COMMAND" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT ${VX_TEST_TIMEOUT})
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_COMMAND})
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()
