# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Makes simple_calculator_gtest_main, GoogleTest with its main, available for
# the tests, or fails saying why. The
# installed GoogleTest is used where it fits this build: where a small
# parameterized test built with this build's compiler, standard library and
# flags, which passes strings and a vector across GoogleTest's boundary, links
# and passes. Otherwise GoogleTest is built from its sources
# (SIMPLE_CALCULATOR_GTEST_SOURCE_DIR; Debian's googletest package puts them
# in /usr/src/googletest), as it always is with SIMPLE_CALCULATOR_GTEST_FROM_SOURCE.
# Where no package manager gives GoogleTest (the hosted Windows and macOS
# machines), SIMPLE_CALCULATOR_GTEST_DOWNLOAD fetches its pinned release,
# checked by its SHA-256, and builds that.
include(CheckCXXSourceCompiles)
option(SIMPLE_CALCULATOR_GTEST_FROM_SOURCE
       "Build GoogleTest from SIMPLE_CALCULATOR_GTEST_SOURCE_DIR" OFF)
option(SIMPLE_CALCULATOR_GTEST_DOWNLOAD
       "Download GoogleTest's pinned release and build it (needs the network)" OFF)
set(SIMPLE_CALCULATOR_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(SIMPLE_CALCULATOR_GTEST_DOWNLOAD)
  include(FetchContent)
  FetchContent_Declare(simple_calculator_googletest
    URL https://github.com/google/googletest/releases/download/v1.15.2/googletest-1.15.2.tar.gz
    URL_HASH SHA256=7b42b4d6ed48810c5362c265a17faebe90dc2373c885e5216439d37927f02926
    DOWNLOAD_EXTRACT_TIMESTAMP ON
    SOURCE_SUBDIR none)  # fetched here, added below with our settings
  FetchContent_MakeAvailable(simple_calculator_googletest)
  set(SIMPLE_CALCULATOR_GTEST_SOURCE_DIR ${simple_calculator_googletest_SOURCE_DIR})
  set(SIMPLE_CALCULATOR_GTEST_FROM_SOURCE ON)
endif()

# The tests run the program; built for another machine, it needs an emulator.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(FATAL_ERROR
    "The tests run the program built for ${CMAKE_SYSTEM_NAME} on ${CMAKE_SYSTEM_PROCESSOR}, "
    "which needs an emulator here: set CMAKE_CROSSCOMPILING_EMULATOR (for example to "
    "qemu-${CMAKE_SYSTEM_PROCESSOR}-static, or wine64), or build without "
    "SIMPLE_CALCULATOR_BUILD_TESTS")
endif()
# The runner that starts the program reports its failures as exceptions.
if(NOT WASI)  # whose end-to-end tests are built for this machine, apart
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("int main() { try { throw 1; } catch (int) {} }"
                            SIMPLE_CALCULATOR_HAVE_EXCEPTIONS)
  unset(CMAKE_REQUIRED_QUIET)
  if(NOT SIMPLE_CALCULATOR_HAVE_EXCEPTIONS)
    message(FATAL_ERROR "The tests need C++ exceptions, which this build's flags turn off "
                        "(${CMAKE_CXX_FLAGS}); the program itself builds without them")
  endif()
endif()

set(gtest_fits OFF)
if(NOT SIMPLE_CALCULATOR_GTEST_FROM_SOURCE)
  find_package(GTest QUIET)
  if(GTest_FOUND)
    try_run(gtest_runs gtest_links
      SOURCE_FROM_CONTENT gtest_fits.cpp [[
#include <gtest/gtest.h>
#include <string>
#include <vector>
class Fits : public testing::TestWithParam<std::string> {};
TEST_P(Fits, ThisBuild) { EXPECT_EQ(GetParam(), "fits"); }
INSTANTIATE_TEST_SUITE_P(Build, Fits, testing::ValuesIn(std::vector<std::string>{"fits"}));
]]
      LINK_LIBRARIES GTest::gtest_main
      CXX_STANDARD 20
      RUN_OUTPUT_VARIABLE gtest_run_output)
    if(gtest_links AND gtest_runs EQUAL 0 AND gtest_run_output MATCHES "\\[  PASSED  \\] 1 test")
      set(gtest_fits ON)
    else()
      message(STATUS "The installed GoogleTest does not fit this build (another standard "
                     "library, ABI or flags): building it from its sources")
    endif()
  endif()
endif()

if(NOT gtest_fits)
  if(NOT EXISTS ${SIMPLE_CALCULATOR_GTEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR
      "GoogleTest not found for this build: install libgtest-dev (or googletest, whose "
      "sources a cross build or another standard library needs), or set "
      "SIMPLE_CALCULATOR_GTEST_SOURCE_DIR to its sources")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  if(MSVC)  # the tests use the DLL runtime
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  endif()
  if(WASI)  # no threads, and no descriptors to redirect
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  endif()
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)  # its warnings are not ours to fail on
  add_subdirectory(${SIMPLE_CALCULATOR_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest
                   EXCLUDE_FROM_ALL SYSTEM)
  unset(CMAKE_COMPILE_WARNING_AS_ERROR)
  if(WASI)  # its own flags turn exceptions back on
    target_compile_options(gtest PRIVATE -fno-exceptions)
    target_compile_options(gtest_main PRIVATE -fno-exceptions)
    target_compile_definitions(gtest PUBLIC GTEST_HAS_STREAM_REDIRECTION=0)
  endif()
endif()

# The one the tests link. Built from its sources, it is gtest_main by name:
# GTest::gtest_main may still be the installed one that did not fit.
add_library(simple_calculator_gtest_main INTERFACE)
if(gtest_fits)
  target_link_libraries(simple_calculator_gtest_main INTERFACE GTest::gtest_main)
else()
  target_link_libraries(simple_calculator_gtest_main INTERFACE gtest_main)
endif()
