#!/bin/sh
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The C++ compiler of a machine without the static C and C++ runtime
# archives (Fedora's, without glibc-static and libstdc++-static): a static
# link fails there as the linker fails. Every other call goes to the real
# compiler, $SIMPLE_CALCULATOR_REAL_CXX.
for arg in "$@"; do
  case $arg in
    -static | -static-pie)
      echo "/usr/bin/ld: cannot find -lc: No such file or directory" >&2
      exit 1
      ;;
  esac
done
exec "$SIMPLE_CALCULATOR_REAL_CXX" "$@"
