# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Taken in by another project that has targets named project_defaults and
# calc of its own, the project gives simple_calculator::calc and the program,
# and none of its tests, benchmark or install rules. Nothing of its own build
# reaches the consumer: no probes in the consumer's cache, no warnings as
# errors, hardening or static link on any command, and an include directory
# that holds the header alone.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
set(build ${WORK_DIR}/build)

# Without the user's own CXXFLAGS, so that whatever flag is found is ours;
# a toolchain's flags stay.
step("configuring the consumer" ${CMAKE_COMMAND} -E env --unset=CXXFLAGS
     ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/build_checks/consumer -B ${build} ${configure}
     -DHOW=subproject -DSIMPLE_CALCULATOR_SOURCE_DIR=${SOURCE_DIR}
     -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
step("building the consumer" ${CMAKE_COMMAND} --build ${build} --config ${CONFIG})
built(consumer ${build} consumer)
step("the consumer" ${consumer})
built(program ${build}/simple_calculator simple_calculator)
expect_output(${program})
glob_escaped(build_glob ${build})
file(GLOB_RECURSE built_tests ${build_glob}/*simple_calculator_*tests* ${build_glob}/*_bench*)
list(FILTER built_tests EXCLUDE REGEX "/CMakeFiles/")
if(built_tests)
  message(FATAL_ERROR "tests or the benchmark were built: ${built_tests}")
endif()

step("listing the tests" ${CMAKE_CTEST_COMMAND} --test-dir ${build} -C ${CONFIG} -N)
if(NOT out MATCHES "Total Tests: 0")
  message(FATAL_ERROR "the consumer has tests of the subproject:\n${out}")
endif()
step("installing" ${CMAKE_COMMAND} --install ${build} --config ${CONFIG}
     --prefix ${WORK_DIR}/prefix)
glob_escaped(prefix_glob ${WORK_DIR}/prefix)
file(GLOB_RECURSE installed ${prefix_glob}/*)
if(installed)
  message(FATAL_ERROR "the subproject installed: ${installed}")
endif()

file(READ ${build}/CMakeCache.txt cache)
if(cache MATCHES "SIMPLE_CALCULATOR_(HAVE|STATIC_LINKS)[^\n]*")
  message(FATAL_ERROR "the project's probes ran in the consumer: ${CMAKE_MATCH_0}")
endif()
file(GLOB commands ${build_glob}/compile_commands.json)
file(GLOB_RECURSE link_lines ${build_glob}/*.ninja ${build_glob}/link.txt)
foreach(file IN LISTS commands link_lines)
  file(READ ${file} text)
  if(text MATCHES "[^\n]*( -Werror| -fstack-protector| -static)[^\n]*")
    message(FATAL_ERROR "the project's own settings reached the consumer: ${CMAKE_MATCH_0}")
  endif()
endforeach()
if(commands)
  # The consumer's compile command, split into its arguments as a shell
  # would: the checkout's path may hold any character.
  file(READ ${commands} text)
  string(JSON entries LENGTH "${text}")
  math(EXPR last "${entries} - 1")
  foreach(i RANGE ${last})
    string(JSON file GET "${text}" ${i} file)
    if(file MATCHES "consumer\\.cpp$")
      string(JSON command GET "${text}" ${i} command)
    endif()
  endforeach()
  separate_arguments(arguments UNIX_COMMAND "${command}")
  if(NOT "-I${SOURCE_DIR}/include" IN_LIST arguments OR "-I${SOURCE_DIR}" IN_LIST arguments)
    message(FATAL_ERROR "the consumer's include path is not the header's directory alone: "
                        "${command}")
  endif()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
