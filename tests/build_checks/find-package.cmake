# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The development files alone, installed, let another project build with
# find_package(simple_calculator 1.0 REQUIRED). Also takes BUILD_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
step("installing the development files" ${CMAKE_COMMAND} --install ${BUILD_DIR} --config ${CONFIG}
     --prefix ${WORK_DIR}/prefix --component development)
step("configuring the consumer"
     ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/build_checks/consumer -B ${WORK_DIR}/build
     ${configure} -DHOW=find_package -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix)
step("building the consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/build --config ${CONFIG})
built(consumer ${WORK_DIR}/build consumer)
step("the consumer" ${consumer})
file(REMOVE_RECURSE ${WORK_DIR})
