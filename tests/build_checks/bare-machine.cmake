# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# On a machine without GoogleTest, a plain configure builds the program, which
# needs none (asking for the tests is refused: tests/CMakeLists.txt).
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
list(APPEND configure -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
                      -DSIMPLE_CALCULATOR_GTEST_SOURCE_DIR=${WORK_DIR}/none)

step("a plain configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/plain ${configure})
step("the build" ${CMAKE_COMMAND} --build ${WORK_DIR}/plain --config ${CONFIG})
built(program ${WORK_DIR}/plain simple_calculator)
expect_output(${program})
file(REMOVE_RECURSE ${WORK_DIR})
