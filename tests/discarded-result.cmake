# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Fails unless the build's own compile of discarded_result.cpp (same compiler,
# target and flags) succeeds with an unused-result warning at each line it
# marks "discarded", known by the warning's flag: [-Wunused-result] for GCC
# and clang, or [-Wunused-value], under which newer clang names a discarded
# value of a [[nodiscard]] type; C4834 for MSVC; at "file:line:column:" or
# "file(line,column):".
# Run as:
#   cmake -DBUILD_DIR=... -DCONFIG=... -DTARGET=... -DOBJECT=... -DSOURCE=... -P discarded-result.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE "${OBJECT}")
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --config "${CONFIG}"
                        --target "${TARGET}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "compiling ${TARGET} failed:\n${out}${err}")
endif()
file(STRINGS "${SOURCE}" lines)
set(number 0)
set(marked 0)
set(missing "")
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  if(line MATCHES "// discarded$")
    math(EXPR marked "${marked} + 1")
    set(at "discarded_result\\.cpp(:${number}:[0-9]+:|\\(${number}(,[0-9]+)?\\):)")
    if(NOT "${out}${err}" MATCHES "${at} warning[^\n]*(\\[-Wunused-(result|value)\\]| C4834:)")
      string(APPEND missing "  ${number}: ${line}\n")
    endif()
  endif()
endforeach()
if(missing OR marked EQUAL 0)
  message(FATAL_ERROR "no unused-result warning at these lines of discarded_result.cpp:\n"
                      "${missing}the compiler said:\n${out}${err}")
endif()
