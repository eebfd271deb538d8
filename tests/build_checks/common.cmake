# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# What the build checks share. Each is run as `cmake -D... -P <check>.cmake`
# with SOURCE_DIR (this checkout), WORK_DIR (scratch, removed), CONFIGURE (the
# nested configure's arguments, "|"-separated), CONFIG (the configuration to
# build), MULTI_CONFIG (whether the generator has several) and EXE_SUFFIX.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" configure "${CONFIGURE}")
file(REMOVE_RECURSE "${WORK_DIR}")

# glob_escaped(<var> <path>): <path>, to start a file(GLOB) pattern with, its
# brackets and wildcards matching only themselves.
function(glob_escaped var path)
  string(REPLACE "[" "[[]" path "${path}")
  string(REPLACE "*" "[*]" path "${path}")
  string(REPLACE "?" "[?]" path "${path}")
  set(${var} "${path}" PARENT_SCOPE)
endfunction()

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

# expect_output(<program>): it must write what tests/expected-output.txt
# holds and exit 0.
function(expect_output program)
  file(READ ${SOURCE_DIR}/tests/expected-output.txt expected)
  execute_process(COMMAND "${program}" OUTPUT_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "${program} exited ${status} and wrote:\n${output}")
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

# pkg_config_consumer(<pc_dir>): compiles and runs the consumer with what
# `pkg-config --cflags simple_calculator` says, the .pc file found in
# <pc_dir>. Needs PKG_CONFIG and CXX; leaves the include directories it gave
# in `include_dirs`.
function(pkg_config_consumer pc_dir)
  set(ENV{PKG_CONFIG_PATH} ${pc_dir})
  step("pkg-config" ${PKG_CONFIG} --cflags simple_calculator)
  separate_arguments(cflags UNIX_COMMAND "${out}")
  set(consumer ${WORK_DIR}/consumer${EXE_SUFFIX})
  step("compiling the consumer with ${cflags}" ${CXX} -std=c++20 ${cflags}
       ${SOURCE_DIR}/tests/build_checks/consumer/consumer.cpp -o ${consumer})
  step("the consumer" ${consumer})
  list(FILTER cflags INCLUDE REGEX "^-I")
  list(TRANSFORM cflags REPLACE "^-I" "")
  set(include_dirs ${cflags} PARENT_SCOPE)
endfunction()

# find_package_consumer(<prefix> <dir>): configures, builds and runs the
# consumer in WORK_DIR/<dir> (ctest --build-and-test), with
# find_package(simple_calculator) looking in <prefix>.
function(find_package_consumer prefix dir)
  list(FIND configure -G generator_at)
  math(EXPR generator_at "${generator_at} + 1")
  list(GET configure ${generator_at} generator)
  set(options ${configure})
  list(REMOVE_AT options ${generator_at})
  list(REMOVE_ITEM options -G)
  step("the find_package consumer"
       ${CMAKE_CTEST_COMMAND} --build-and-test ${SOURCE_DIR}/tests/build_checks/consumer
       ${WORK_DIR}/${dir} --build-generator ${generator} --build-config ${CONFIG}
       --build-options ${options} -DHOW=find_package -DCMAKE_PREFIX_PATH=${prefix}
       --test-command consumer)
endfunction()
