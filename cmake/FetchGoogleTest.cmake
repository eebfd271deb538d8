# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# GoogleTest: the installed package (unless the preset says to build it),
# else built from sources: Debian's (the googletest package) where they are
# installed, else its pinned release, downloaded and checked by its SHA-256.
include(FetchContent)
if(EXISTS /usr/src/googletest/CMakeLists.txt)
  set(googletest_sources SOURCE_DIR /usr/src/googletest)
else()
  message(STATUS "GoogleTest: where none is installed, its release is downloaded "
                 "(to build offline, install libgtest-dev, or googletest's sources)")
  set(googletest_sources
      URL https://github.com/google/googletest/releases/download/v1.15.2/googletest-1.15.2.tar.gz
      URL_HASH SHA256=7b42b4d6ed48810c5362c265a17faebe90dc2373c885e5216439d37927f02926)
endif()
FetchContent_Declare(googletest ${googletest_sources} FIND_PACKAGE_ARGS NAMES GTest)
block()
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)  # its warnings are not ours to fail on
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  if(WASI)  # no threads
    set(gtest_disable_pthreads ON)
  endif()
  FetchContent_MakeAvailable(googletest)
endblock()
if(WASI AND TARGET gtest)  # no exceptions, which its own flags turn back on, and no descriptors to redirect
  target_compile_options(gtest PRIVATE -fno-exceptions)
  target_compile_options(gtest_main PRIVATE -fno-exceptions)
  target_compile_definitions(gtest PUBLIC GTEST_HAS_STREAM_REDIRECTION=0)
endif()
include(GoogleTest)
