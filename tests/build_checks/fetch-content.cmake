# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Another project gets this one with FetchContent from its git repository and
# builds against simple_calculator::calc.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
if(NOT EXISTS ${SOURCE_DIR}/.git)
  message(FATAL_ERROR "skipped: ${SOURCE_DIR} is not a git checkout")
endif()
step("configuring the consumer"
     ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/build_checks/consumer -B ${WORK_DIR}/build
     ${configure} -DHOW=fetch_content -DSIMPLE_CALCULATOR_GIT=file://${SOURCE_DIR})
step("building the consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/build --config ${CONFIG})
built(consumer ${WORK_DIR}/build consumer)
step("the consumer" ${consumer})
file(REMOVE_RECURSE ${WORK_DIR})
