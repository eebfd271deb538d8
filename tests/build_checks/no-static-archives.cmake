# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Without the static runtime archives, a plain configure says in one line
# that the program links dynamically, and builds a dynamic program that
# writes the 35 bytes (asking for a static link is refused, naming what is
# missing: tests/CMakeLists.txt).
# Also takes CXX (the real compiler) and READELF.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
without_static_archives()

step("a plain configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/plain ${configure})
string(REGEX MATCHALL "[^\n]*static C and C\\+\\+ runtimes[^\n]*" said "${out}")
list(LENGTH said lines)
if(NOT lines EQUAL 1 OR NOT said MATCHES "links them dynamically")
  message(FATAL_ERROR "the configure did not say in one line that the link is dynamic:\n${out}")
endif()
step("the build" ${CMAKE_COMMAND} --build ${WORK_DIR}/plain --config ${CONFIG})
built(program ${WORK_DIR}/plain simple_calculator)
expect_output(${program})
step("reading the program" ${READELF} -dW ${program})
if(NOT out MATCHES "\\(NEEDED\\)")
  message(FATAL_ERROR "${program} is not linked dynamically:\n${out}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
