# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# What the build checks share. Each is run as `cmake -D... -P <check>.cmake`
# with SOURCE_DIR (this checkout), WORK_DIR (scratch, removed), CONFIGURE (the
# nested configure's arguments, "|"-separated), CONFIG (the configuration to
# build), MULTI_CONFIG (whether the generator has several) and EXE_SUFFIX.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" configure "${CONFIGURE}")
file(REMOVE_RECURSE "${WORK_DIR}")

# step(<what> <command>...): runs it and fails the check if it fails; its
# output is left in `out`.
function(step what)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE errors
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${what} failed:\n${output}${errors}")
  endif()
  set(out "${output}${errors}" PARENT_SCOPE)
endfunction()

# built(<var> <dir> <name>): where a build in <dir> puts the program <name>.
function(built var dir name)
  if(MULTI_CONFIG)
    set(${var} "${dir}/${CONFIG}/${name}${EXE_SUFFIX}" PARENT_SCOPE)
  else()
    set(${var} "${dir}/${name}${EXE_SUFFIX}" PARENT_SCOPE)
  endif()
endfunction()

# expect_output(<program>): it must write the 35 bytes and exit 0.
function(expect_output program)
  execute_process(COMMAND "${program}" OUTPUT_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT output STREQUAL "2 <nil>\n0 division by zero\n2 <nil>\n")
    message(FATAL_ERROR "${program} exited ${status} and wrote:\n${output}")
  endif()
endfunction()

# expect_refusal(<dir> <pattern> <argument>...): configuring the checkout into
# WORK_DIR/<dir> with these arguments fails, with an error that matches.
function(expect_refusal dir pattern)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/${dir} ${configure} ${ARGN}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE failed)
  if(NOT failed OR NOT errors MATCHES "${pattern}")
    message(FATAL_ERROR "configuring with ${ARGN} did not fail with \"${pattern}\":\n"
                        "${output}${errors}")
  endif()
endfunction()

# without_static_archives(): the nested configures get the compiler of a
# machine without libc.a and libstdc++.a, around the real one, CXX.
macro(without_static_archives)
  set(ENV{SIMPLE_CALCULATOR_REAL_CXX} "${CXX}")
  list(FILTER configure EXCLUDE REGEX "^-DCMAKE_CXX_COMPILER=")
  list(APPEND configure -DCMAKE_CXX_COMPILER=${CMAKE_CURRENT_LIST_DIR}/without-static-archives.sh)
  set(CXX ${CMAKE_CURRENT_LIST_DIR}/without-static-archives.sh)
endmacro()

# require_tool(<path> <name>): a check whose tool was not found is skipped,
# or fails where SIMPLE_CALCULATOR_REQUIRE_TOOLS is set (in CI).
function(require_tool path name)
  if(NOT path)
    if(DEFINED ENV{SIMPLE_CALCULATOR_REQUIRE_TOOLS})
      message(FATAL_ERROR "${name} not found")
    endif()
    message(FATAL_ERROR "skipped: ${name} not found")
  endif()
endfunction()
