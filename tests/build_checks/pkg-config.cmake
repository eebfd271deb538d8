# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The development files alone, installed, let a compiler find the header
# through `pkg-config --cflags simple_calculator`. Also takes BUILD_DIR, CXX
# and PKG_CONFIG.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
require_tool("${PKG_CONFIG}" pkg-config)
step("installing the development files" ${CMAKE_COMMAND} --install ${BUILD_DIR} --config ${CONFIG}
     --prefix ${WORK_DIR}/prefix --component development)
set(ENV{PKG_CONFIG_PATH} ${WORK_DIR}/prefix/share/pkgconfig)
step("pkg-config" ${PKG_CONFIG} --cflags simple_calculator)
separate_arguments(cflags UNIX_COMMAND "${out}")
list(FILTER cflags INCLUDE REGEX "^-I")
list(TRANSFORM cflags REPLACE "^-I" "")
file(REAL_PATH "${cflags}" include_dir)
if(NOT include_dir STREQUAL "${WORK_DIR}/prefix/include")
  message(FATAL_ERROR "pkg-config gave the include directory ${cflags}")
endif()
set(consumer ${WORK_DIR}/consumer${EXE_SUFFIX})
step("compiling the consumer" ${CXX} -std=c++20 -I${include_dir}
     ${SOURCE_DIR}/tests/build_checks/consumer/consumer.cpp -o ${consumer})
step("the consumer" ${consumer})
file(REMOVE_RECURSE ${WORK_DIR})
