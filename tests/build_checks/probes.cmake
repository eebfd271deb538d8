# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# A first plain configure asks the compiler once: one probe tries the
# hardening flags, the linker's protections and the static link together.
# Where the static link fails, two more: the set without it, and the static
# link alone, which then says why.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
step("a plain configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build ${configure})
file(STRINGS ${WORK_DIR}/build/CMakeCache.txt probes REGEX "^//Test SIMPLE_CALCULATOR_")
file(STRINGS ${WORK_DIR}/build/CMakeCache.txt static REGEX "^SIMPLE_CALCULATOR_STATIC_LINKS:")
set(expected 1)
if(NOT static MATCHES "=1$")
  set(expected 3)
endif()
list(LENGTH probes count)
if(NOT count EQUAL expected)
  list(JOIN probes "\n  " probes)
  message(FATAL_ERROR "${count} probes, not ${expected}:\n  ${probes}\n${static}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
