# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# What the two 64-bit Windows toolchains share: Debian's MinGW-w64 headers
# and libraries as the target's root, and Wine to run the results.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLET x86_64-w64-mingw32)
find_program(CMAKE_RC_COMPILER NAMES ${MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's wine64 keeps its loader outside PATH; other layouts put it on PATH.
find_program(WINE64_EXECUTABLE
  NAMES wine64 wine64-stable wine
  PATHS /usr/lib/wine /usr/lib64/wine /usr/libexec/wine /opt/wine-stable/bin
  DOC "Wine loader that runs the 64-bit Windows binaries")
if(WINE64_EXECUTABLE)
  get_filename_component(wine_dir "${WINE64_EXECUTABLE}" DIRECTORY)
  find_program(WINESERVER_EXECUTABLE NAMES wineserver64 wineserver HINTS "${wine_dir}" REQUIRED)
  # Wine's state lives in the build tree.
  set(WINE_PREFIX "${CMAKE_BINARY_DIR}/wineprefix")
  # Wine maps its shared user data at 0x7ffe0000, a little above its loader.
  # Without Wine's preloader (Debian ships none) nothing keeps that range
  # free, and Linux may start the loader's heap anywhere in the GiB past it:
  # now and then the heap takes the range, and that Wine process exits while
  # it starts. Unrandomized, the heap starts just past the loader, in every
  # Wine process the tests start.
  find_program(SETARCH_EXECUTABLE setarch REQUIRED)
  set(WINE_LAUNCHER ${SETARCH_EXECUTABLE} --addr-no-randomize ${WINE64_EXECUTABLE})
  # Wine prints only its errors, and none about the display it has not got.
  set(CMAKE_CROSSCOMPILING_EMULATOR
      /usr/bin/env WINEPREFIX=${WINE_PREFIX} WINEDEBUG=fixme-all,err-winediag,err-systray ${WINE_LAUNCHER})
endif()
