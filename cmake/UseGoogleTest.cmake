# SPDX-License-Identifier: MIT
# Makes GTest::gtest_main available and sets GOOGLETEST_FOUND: the installed
# GoogleTest where it fits the target, otherwise one built from sources
# (Debian's googletest package puts them in /usr/src/googletest). Debian's
# installed GoogleTest is native and built for libstdc++: a build on another
# standard library sets SIMPLE_CALCULATOR_GTEST_FROM_SOURCE.
option(SIMPLE_CALCULATOR_GTEST_FROM_SOURCE "Build GoogleTest from GTEST_SOURCE_DIR" OFF)
set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")

set(GOOGLETEST_FOUND OFF)
if(NOT SIMPLE_CALCULATOR_GTEST_FROM_SOURCE)
  find_package(GTest QUIET)
  set(GOOGLETEST_FOUND ${GTest_FOUND})
endif()
if(NOT GOOGLETEST_FOUND AND EXISTS ${GTEST_SOURCE_DIR}/CMakeLists.txt)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  if(WASI)  # no threads, and no descriptors to redirect
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  endif()
  add_subdirectory(${GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  if(WASI)  # its own flags turn exceptions back on
    target_compile_options(gtest PRIVATE -fno-exceptions)
    target_compile_options(gtest_main PRIVATE -fno-exceptions)
    target_compile_definitions(gtest PUBLIC GTEST_HAS_STREAM_REDIRECTION=0)
  endif()
  set(GOOGLETEST_FOUND ON)
endif()
set(GOOGLETEST_NOT_FOUND_MESSAGE
    "GoogleTest not found: install libgtest-dev (or googletest, for a cross build), "
    "or set GTEST_SOURCE_DIR to its sources")
