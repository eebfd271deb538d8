# SPDX-License-Identifier: MIT
# On a machine without GoogleTest, a plain configure builds the program, which
# needs none, while asking for the tests fails with a message naming it.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
list(APPEND configure -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
                      -DSIMPLE_CALCULATOR_GTEST_SOURCE_DIR=${WORK_DIR}/none)

step("a plain configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/plain ${configure})
step("the build" ${CMAKE_COMMAND} --build ${WORK_DIR}/plain --config ${CONFIG})
built(program ${WORK_DIR}/plain simple_calculator)
expect_output(${program})

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/tests ${configure}
                        -DSIMPLE_CALCULATOR_BUILD_TESTS=ON
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
if(NOT failed OR NOT err MATCHES "GoogleTest not found")
  message(FATAL_ERROR "asking for the tests did not fail on GoogleTest:\n${out}${err}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
