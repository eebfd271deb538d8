# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit Windows with clang and lld, on Debian's MinGW-w64
# headers and libraries and the libstdc++ of its GCC (POSIX threads), and runs
# the results under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/windows-wine.cmake)
find_program(CMAKE_C_COMPILER NAMES clang clang-14 REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES clang++ clang++-14 REQUIRED)
set(CMAKE_C_COMPILER_TARGET ${MINGW_TRIPLET})
set(CMAKE_CXX_COMPILER_TARGET ${MINGW_TRIPLET})
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=lld)

# clang does not look in Debian's "<version>-posix" GCC directory, which holds
# libstdc++'s headers and the GCC runtime; the POSIX-thread libstdc++ needs
# winpthreads.
file(GLOB gcc_dirs LIST_DIRECTORIES true /usr/lib/gcc/${MINGW_TRIPLET}/*-posix)
if(NOT gcc_dirs)
  message(FATAL_ERROR "No MinGW-w64 GCC with POSIX threads: install g++-mingw-w64-x86-64-posix")
endif()
list(SORT gcc_dirs COMPARE NATURAL ORDER DESCENDING)
list(GET gcc_dirs 0 gcc_dir)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES
    ${gcc_dir}/include/c++ ${gcc_dir}/include/c++/${MINGW_TRIPLET})
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -L${gcc_dir}")
set(CMAKE_CXX_STANDARD_LIBRARIES -lpthread)
