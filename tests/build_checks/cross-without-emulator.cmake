# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# A cross build with no emulator builds the program (asking for its tests is
# refused: tests/CMakeLists.txt).
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
list(FILTER configure EXCLUDE REGEX "^-DCMAKE_TOOLCHAIN_FILE=")
list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${CMAKE_CURRENT_LIST_DIR}/other-processor.cmake)

step("a plain configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/plain ${configure})
step("the build" ${CMAKE_COMMAND} --build ${WORK_DIR}/plain --config ${CONFIG})
file(REMOVE_RECURSE ${WORK_DIR})
