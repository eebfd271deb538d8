# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Cross-compiles for Linux on another processor with Debian's cross compilers
# (g++-<triplet>) and runs the results under user-mode QEMU. Its one parameter
# is the target's triplet: -DCROSS_TRIPLET=aarch64-linux-gnu.
if(NOT CROSS_TRIPLET)
  message(FATAL_ERROR "Set CROSS_TRIPLET, for example to aarch64-linux-gnu")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CROSS_TRIPLET)

set(CMAKE_SYSTEM_NAME Linux)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR ${CROSS_TRIPLET})
find_program(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++ REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# QEMU names three of the processors its own way; -L finds the target's dynamic
# loader and libraries for the programs that are not static.
set(qemu_arch ${CMAKE_SYSTEM_PROCESSOR})
if(qemu_arch STREQUAL "i686")
  set(qemu_arch i386)
elseif(qemu_arch STREQUAL "powerpc64")
  set(qemu_arch ppc64)
elseif(qemu_arch STREQUAL "powerpc64le")
  set(qemu_arch ppc64le)
endif()
find_program(QEMU_EXECUTABLE qemu-${qemu_arch}-static DOC "User-mode QEMU for the target")
if(QEMU_EXECUTABLE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_EXECUTABLE} -L /usr/${CROSS_TRIPLET})
endif()

# QEMU's i386 user mode (Debian 12's, 7.2) hangs when a dynamically linked
# program starts its first thread; linked statically, the tests run.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()
