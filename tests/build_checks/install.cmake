# Installs BUILD_DIR into a fresh PREFIX and fails unless that gives exactly
# PREFIX/bin/PROGRAM. Run as: cmake -DBUILD_DIR=... -DPREFIX=... -DPROGRAM=... -P install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
if(NOT installed STREQUAL "bin/${PROGRAM}")
  message(FATAL_ERROR "expected only bin/${PROGRAM}, installed: ${installed}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
