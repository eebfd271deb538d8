# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The development files alone, installed in PREFIX, let a compiler find the
# header through `pkg-config --cflags simple_calculator`, in the installed
# tree even when it has moved. Also takes CXX and PKG_CONFIG.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
require_tool("${PKG_CONFIG}" pkg-config)
file(COPY ${PREFIX}/ DESTINATION ${WORK_DIR}/moved)
pkg_config_consumer(${WORK_DIR}/moved/share/pkgconfig)
file(REAL_PATH "${include_dirs}" include_dir)
if(NOT include_dir STREQUAL "${WORK_DIR}/moved/include")
  message(FATAL_ERROR "pkg-config gave the include directory ${include_dirs}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
