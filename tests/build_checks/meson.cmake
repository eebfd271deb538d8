# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The development files alone, installed, let a Meson project build with
# dependency('simple_calculator', version: '>=1.0'), found through pkg-config
# and through the CMake package (method: 'cmake'). Also takes BUILD_DIR, CXX
# and MESON.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
require_tool("${MESON}" meson)
set(prefix ${WORK_DIR}/prefix)
step("installing the development files" ${CMAKE_COMMAND} --install ${BUILD_DIR} --config ${CONFIG}
     --prefix ${prefix} --component development)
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
