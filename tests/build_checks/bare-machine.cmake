# SPDX-License-Identifier: MIT
# On a machine without GoogleTest, a plain configure builds the program
# without its tests and says so, while asking for the tests fails with a
# message that names GoogleTest. Run as:
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCONFIGURE="-G|Ninja|..." -P bare-machine.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" configure "${CONFIGURE}")
# Neither an installed GoogleTest nor its sources are found.
list(APPEND configure -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DGTEST_SOURCE_DIR=${WORK_DIR}/none)
file(REMOVE_RECURSE ${WORK_DIR})

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/plain ${configure}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "a plain configure failed:\n${out}${err}")
endif()
if(NOT out MATCHES "GoogleTest not found: building the program without its tests")
  message(FATAL_ERROR "a plain configure did not say that the tests are left out:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/plain
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the build failed:\n${out}${err}")
endif()
execute_process(COMMAND ${WORK_DIR}/plain/simple_calculator
                OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out STREQUAL "2 <nil>\n0 division by zero\n2 <nil>\n")
  message(FATAL_ERROR "the program exited ${status} and wrote:\n${out}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/tests ${configure}
                        -DSIMPLE_CALCULATOR_BUILD_TESTS=ON
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
if(NOT failed OR NOT err MATCHES "GoogleTest not found")
  message(FATAL_ERROR "asking for the tests did not fail on GoogleTest:\n${out}${err}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
