# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The development files alone, installed, let another project build with
# find_package(simple_calculator 1.0 REQUIRED). Also takes BUILD_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
step("installing the development files" ${CMAKE_COMMAND} --install ${BUILD_DIR} --config ${CONFIG}
     --prefix ${WORK_DIR}/prefix --component development)
find_package_consumer(${WORK_DIR}/prefix build)
file(REMOVE_RECURSE ${WORK_DIR})
