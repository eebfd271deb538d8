# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# A plain configure, as a packager or a user runs it, makes no warning an
# error; a build that asks for it (every preset, with
# CMAKE_COMPILE_WARNING_AS_ERROR) compiles our sources with -Werror or /WX.
# The user's own CXXFLAGS are left out of the plain configure (a toolchain's
# flags stay): they are not the project's.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
set(as_error "(-Werror|/WX)( |\"|$)")

step("a plain configure" ${CMAKE_COMMAND} -E env --unset=CXXFLAGS
     ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/plain ${configure}
     -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
if(EXISTS ${WORK_DIR}/plain/compile_commands.json)
  file(READ ${WORK_DIR}/plain/compile_commands.json commands)
  string(REGEX MATCH "[^\n]*${as_error}[^\n]*" command "${commands}")
  if(command)
    message(FATAL_ERROR "a plain configure makes warnings errors: ${command}")
  endif()
endif()

if(WARNINGS_AS_ERRORS AND EXISTS ${BUILD_DIR}/compile_commands.json)
  file(READ ${BUILD_DIR}/compile_commands.json commands)
  string(REGEX MATCH "[^\n]*src/main\\.cpp\\.o[^\n]*" command "${commands}")
  if(NOT command MATCHES "${as_error}")
    message(FATAL_ERROR "this build asks for warnings as errors, but compiles without: ${command}")
  endif()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
