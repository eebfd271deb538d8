# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 GCC (POSIX
# threads), and runs the results under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
find_program(CMAKE_C_COMPILER NAMES x86_64-w64-mingw32-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES x86_64-w64-mingw32-g++-posix REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's wine64 keeps its loader outside PATH.
find_program(WINE64_EXECUTABLE NAMES wine64 PATHS /usr/lib/wine DOC "Wine's 64-bit loader")
if(WINE64_EXECUTABLE)
  get_filename_component(wine_dir ${WINE64_EXECUTABLE} DIRECTORY)
  find_program(WINESERVER_EXECUTABLE NAMES wineserver HINTS ${wine_dir} REQUIRED)
  # Wine's state lives in the build tree.
  set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  # Wine maps its shared user data at 0x7ffe0000, a little above its loader.
  # Without Wine's preloader (Debian ships none) nothing keeps that range
  # free, and Linux may start the loader's heap anywhere in the GiB past it:
  # now and then the heap takes the range, and that Wine process exits while
  # it starts. Unrandomized, the heap starts just past the loader.
  find_program(SETARCH_EXECUTABLE setarch REQUIRED)
  set(WINE_LAUNCHER ${SETARCH_EXECUTABLE} --addr-no-randomize ${WINE64_EXECUTABLE})
  # Wine prints only its errors, and none about the display it has not got.
  set(CMAKE_CROSSCOMPILING_EMULATOR
      /usr/bin/env WINEPREFIX=${WINE_PREFIX} WINEDEBUG=fixme-all,err-winediag,err-systray
      ${WINE_LAUNCHER})
endif()
