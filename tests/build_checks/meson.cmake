# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The development files alone, installed in PREFIX, let a Meson project
# build with dependency('simple_calculator', version: '>=1.0'), found through
# pkg-config and through the CMake package (method: 'cmake'). Also takes CXX
# and MESON.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
require_tool("${MESON}" meson)
set(prefix ${PREFIX})
set(ENV{CXX} ${CXX})
foreach(method IN ITEMS pkg-config cmake)
  step("configuring the Meson consumer (${method})"
       ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/share/pkgconfig
       ${MESON} setup ${WORK_DIR}/${method} ${SOURCE_DIR}/tests/build_checks/consumer
       -Dmethod=${method} -Dcmake_prefix_path=${prefix})
  step("building the Meson consumer (${method})" ${MESON} compile -C ${WORK_DIR}/${method})
  step("the Meson consumer (${method})" ${WORK_DIR}/${method}/consumer${EXE_SUFFIX})
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
