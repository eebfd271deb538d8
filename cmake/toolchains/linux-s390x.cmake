# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Cross-compiles for Linux on IBM Z (64-bit, big-endian) with Debian's cross
# compiler, and runs the results under user-mode QEMU.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
find_program(CMAKE_C_COMPILER s390x-linux-gnu-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER s390x-linux-gnu-g++ REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/s390x-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -L: where QEMU finds the target's dynamic loader and libraries.
find_program(QEMU_EXECUTABLE qemu-s390x-static DOC "User-mode QEMU for IBM Z")
if(QEMU_EXECUTABLE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_EXECUTABLE} -L /usr/s390x-linux-gnu)
endif()
