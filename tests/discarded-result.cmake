# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Fails unless the build's own compile of discarded_result.cpp (same compiler,
# target and flags) succeeds with the warning that a result was thrown away
# there. Run as:
#   cmake -DBUILD_DIR=... -DCONFIG=... -DTARGET=... -DOBJECT=... -P discarded-result.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE "${OBJECT}")
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --config "${CONFIG}"
                        --target "${TARGET}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "compiling ${TARGET} failed:\n${out}${err}")
endif()
# GCC and clang alike: "<file>:<line>:<column>: warning: ignoring return value
# of ..., declared with attribute 'nodiscard' [-Wunused-result]"; MSVC:
# "<file>(<line>): warning C4834: discarding return value of function with
# [[nodiscard]] attribute".
set(gnu "discarded_result\\.cpp:[0-9]+:[0-9]+: warning: ignoring return value[^\n]*nodiscard[^\n]*\\[-Wunused-result\\]")
set(msvc "discarded_result\\.cpp\\([0-9,]+\\): warning C4834")
if(NOT "${out}${err}" MATCHES "${gnu}|${msvc}")
  message(FATAL_ERROR "no unused-result warning at discarded_result.cpp:\n${out}${err}")
endif()
