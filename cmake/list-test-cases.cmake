# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Writes the names of a GoogleTest program's cases to OUTPUT, one a line, as
# the command LIST (the program with --gtest_list_tests) prints them. Run as:
#   cmake "-DLIST=<command>;--gtest_list_tests" -DOUTPUT=... -P list-test-cases.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${LIST} OUTPUT_VARIABLE listed ERROR_VARIABLE errors
                RESULT_VARIABLE failed TIMEOUT 60)
if(failed)
  message(FATAL_ERROR "listing the tests failed (${failed}): ${LIST}\n${listed}${errors}")
endif()
# "Suite." then "  Case", each perhaps followed by "  # GetParam() = ...".
string(REPLACE ";" "\\;" listed "${listed}")
string(REPLACE "\n" ";" lines "${listed}")
set(cases "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "  #.*" "" line "${line}")
  if(line MATCHES "^([^ ]+\\.)$")
    set(suite ${CMAKE_MATCH_1})
  elseif(line MATCHES "^  ([^ ]+)$")
    string(APPEND cases "${suite}${CMAKE_MATCH_1}\n")
  endif()
endforeach()
if(cases STREQUAL "")
  message(FATAL_ERROR "no tests listed by ${LIST}:\n${listed}")
endif()
file(WRITE "${OUTPUT}" "${cases}")
