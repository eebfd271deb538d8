# SPDX-License-Identifier: MIT
# Taken in by another project (add_subdirectory or FetchContent), the project
# gives its library and program, and none of its tests, benchmark or install
# rules. Run as:
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCONFIGURE="-G|Ninja|..." -P subproject.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" configure "${CONFIGURE}")
file(REMOVE_RECURSE ${WORK_DIR})
set(build ${WORK_DIR}/build)

function(step what)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${what} failed:\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

step("configuring the consumer"
     ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/build_checks/subproject -B ${build} ${configure}
     -DSIMPLE_CALCULATOR_SOURCE_DIR=${SOURCE_DIR})
step("building the consumer" ${CMAKE_COMMAND} --build ${build})
step("the consumer" ${build}/consumer)
if(NOT EXISTS ${build}/simple_calculator/simple_calculator)
  message(FATAL_ERROR "the program was not built")
endif()
foreach(target IN ITEMS unit_tests program_tests simple_calculator_bench)
  if(EXISTS ${build}/simple_calculator/tests/${target} OR
     EXISTS ${build}/simple_calculator/bench/${target})
    message(FATAL_ERROR "${target} was built")
  endif()
endforeach()

step("listing the tests" ${CMAKE_CTEST_COMMAND} --test-dir ${build} -N)
if(NOT out MATCHES "Total Tests: 0")
  message(FATAL_ERROR "the consumer has tests of the subproject:\n${out}")
endif()
step("installing" ${CMAKE_COMMAND} --install ${build} --prefix ${WORK_DIR}/prefix)
file(GLOB_RECURSE installed ${WORK_DIR}/prefix/*)
if(installed)
  message(FATAL_ERROR "the subproject installed: ${installed}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
