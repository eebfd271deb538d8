# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Installs BUILD_DIR (configuration CONFIG) into a fresh PREFIX and fails
# unless that gives exactly the program and the development files. Run as:
#   cmake -DBUILD_DIR=... -DCONFIG=... -DPREFIX=... -DPROGRAM=... -P install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --config "${CONFIG}"
                        --prefix "${PREFIX}" COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "[" "[[]" prefix_glob "${PREFIX}")  # a bracket in the path matches itself
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${prefix_glob}/*")
list(SORT installed)
set(expected bin/${PROGRAM} include/simple_calculator.hpp
    share/cmake/simple_calculator/simple_calculatorConfig.cmake
    share/cmake/simple_calculator/simple_calculatorConfigVersion.cmake
    share/cmake/simple_calculator/simple_calculatorTargets.cmake)
if(NOT installed STREQUAL expected)
  list(JOIN installed "\n  " installed)
  list(JOIN expected "\n  " expected)
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()
