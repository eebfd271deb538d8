# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 GCC (POSIX
# threads), and runs the results under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/windows-wine.cmake)
find_program(CMAKE_C_COMPILER NAMES ${MINGW_TRIPLET}-gcc-posix ${MINGW_TRIPLET}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${MINGW_TRIPLET}-g++-posix ${MINGW_TRIPLET}-g++ REQUIRED)
