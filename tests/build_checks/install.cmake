# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Installs BUILD_DIR (configuration CONFIG; COMPONENT alone, if given) into a
# fresh PREFIX and fails unless that gives exactly the EXPECTED files; with
# KEEP=ON the install stays, for the checks that use it. Run as:
#   cmake -DBUILD_DIR=... -DCONFIG=... -DPREFIX=... -DEXPECTED="a|b" [-DCOMPONENT=...]
#         [-DKEEP=ON] -P install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
set(component "")
if(COMPONENT)
  set(component --component "${COMPONENT}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --config "${CONFIG}"
                        --prefix "${PREFIX}" ${component}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
string(REPLACE "[" "[[]" prefix_glob "${PREFIX}")  # a bracket in the path matches itself
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${prefix_glob}/*")
list(SORT installed)
string(REPLACE "|" ";" expected "${EXPECTED}")
list(SORT expected)
if(NOT installed STREQUAL expected)
  list(JOIN installed "\n  " installed)
  list(JOIN expected "\n  " expected)
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()
if(NOT KEEP)
  file(REMOVE_RECURSE "${PREFIX}")
endif()
