# Script mode (cmake -P), run after a test program links: lists its GoogleTest cases and writes
# CTEST_FILE with one CTest test per suite, each running the suite's cases in one process. A
# sanitizer build spends a second or two starting each process, which per case cost more than most
# cases themselves.
#   -D TEST_EXECUTABLE=... -D CTEST_FILE=... -D WORKING_DIR=... -D SOURCE_DIR=... -D LABELS=a|b
cmake_minimum_required(VERSION 3.20)

execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests --gtest_also_run_disabled_tests
                WORKING_DIRECTORY "${WORKING_DIR}" TIMEOUT 120
                RESULT_VARIABLE listed OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors)
if(NOT listed EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${listed}):\n${listing}${listing_errors}")
endif()

# A suite line is "Name." (a typed or value-parameterised one may carry "  # ..." after it); its
# cases follow, indented.
set(suites)
set(suite "")
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(cases_${suite} 0)
  elseif(suite AND line MATCHES "^  [^ ]")
    math(EXPR cases_${suite} "${cases_${suite}} + 1")
  endif()
endforeach()

set(out "")
string(REPLACE "|" ";" LABELS "${LABELS}")
foreach(suite IN LISTS suites)
  # The suite's cases share its time bound, with room for the slowest.
  math(EXPR timeout "300 + 30 * ${cases_${suite}}")
  string(APPEND out "add_test([=[${suite}]=] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==] --gtest_also_run_disabled_tests)\n")
  string(APPEND out "set_tests_properties([=[${suite}]=] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==] "
                    "ENVIRONMENT [==[KESH_SOURCE_DIR=${SOURCE_DIR}]==] LABELS [==[${LABELS}]==] TIMEOUT ${timeout})\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${out}")
