# The one place where tests are registered with CTest, so that every test
# has a time limit: a hang fails that test within minutes and the run goes
# on.
#
# vx_add_gtests(<target> [TIMEOUT <seconds>] [TEST_PREFIX <prefix>])
#   registers the GoogleTest cases of <target>. TIMEOUT raises the limit
#   for a program whose cases need longer than the default.
#
# vx_add_test(NAME <name> COMMAND <command...> [TIMEOUT <seconds>])
#   a plain test program with the same default limit.
set(VX_TEST_TIMEOUT 120 CACHE STRING "Default time limit of one test, in seconds")

function(vx_add_gtests target)
  cmake_parse_arguments(T "" "TIMEOUT;TEST_PREFIX" "" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT ${VX_TEST_TIMEOUT})
  endif()
  gtest_discover_tests(${target}
    TEST_PREFIX "${T_TEST_PREFIX}"
    DISCOVERY_TIMEOUT 120
    PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()

function(vx_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "COMMAND" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT ${VX_TEST_TIMEOUT})
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_COMMAND})
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()
