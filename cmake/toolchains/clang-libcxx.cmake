# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Builds natively with clang and libc++, the standard library of macOS and
# FreeBSD: by default clang 14 with Debian's libc++-14-dev and
# libc++abi-14-dev; -DCLANG_VERSION=19 takes clang-19 and libc++-19-dev.
# Everything in the build, GoogleTest included, uses the one library.
set(CLANG_VERSION 14 CACHE STRING "The clang and libc++ to build with")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CLANG_VERSION)
find_program(CMAKE_C_COMPILER NAMES clang-${CLANG_VERSION} REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES clang++-${CLANG_VERSION} REQUIRED)
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -stdlib=libc++)
# Debian 12's libc++-22-dev comes with libc++ 19's shared library
# (libc++1-19), which lacks symbols that 22's headers call; the package's own
# static archive has them, so every program links that in.
if(CLANG_VERSION VERSION_GREATER_EQUAL 22)
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -static-libstdc++")
endif()
