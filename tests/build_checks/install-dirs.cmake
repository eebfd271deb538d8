# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The install folders as distributions set them: lib64 with the header in a
# folder of its own, and absolute paths (-DCMAKE_INSTALL_INCLUDEDIR=/usr/include). With each, the
# installed development files give a consumer that builds through
# find_package and through pkg-config. Also takes CXX and PKG_CONFIG.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
require_tool("${PKG_CONFIG}" pkg-config)
set(subfolder -DCMAKE_INSTALL_LIBDIR=lib64 -DCMAKE_INSTALL_INCLUDEDIR=include/simple_calculator)
set(subfolder_pc share/pkgconfig)
# An absolute prefix outside the source and build trees, where CMake takes
# an absolute include folder.
if(DEFINED ENV{TMPDIR})
  set(elsewhere $ENV{TMPDIR})
else()
  set(elsewhere /tmp)
endif()
string(RANDOM LENGTH 12 name)
set(elsewhere ${elsewhere}/simple_calculator-${name})
set(absolute -DCMAKE_INSTALL_INCLUDEDIR=${elsewhere}/include
             -DCMAKE_INSTALL_DATADIR=${elsewhere}/share)
set(absolute_pc ${elsewhere}/share/pkgconfig)
set(subfolder_prefix ${WORK_DIR}/subfolder/prefix)
set(absolute_prefix ${elsewhere})
foreach(layout IN ITEMS subfolder absolute)
  set(prefix ${${layout}_prefix})
  step("configuring with ${${layout}}" ${CMAKE_COMMAND} -S ${SOURCE_DIR}
       -B ${WORK_DIR}/${layout}/build ${configure} -DCMAKE_INSTALL_PREFIX=${prefix} ${${layout}})
  step("installing the development files (${layout})"
       ${CMAKE_COMMAND} --install ${WORK_DIR}/${layout}/build --config ${CONFIG}
       --component development)
  find_package_consumer(${prefix} ${layout}/consumer)
  cmake_path(ABSOLUTE_PATH ${layout}_pc BASE_DIRECTORY ${prefix} OUTPUT_VARIABLE pc_dir)
  pkg_config_consumer(${pc_dir})
endforeach()
file(REMOVE_RECURSE ${WORK_DIR} ${elsewhere})
