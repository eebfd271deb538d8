# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# GoogleTest: the installed package (unless the preset says to build it),
# else built from sources: Debian's (the googletest package) where they are
# installed, else its pinned release, downloaded and checked by its SHA-256.
# Then simple_calculator_add_test_program(), which makes a test program of it.
include(FetchContent)
if(EXISTS /usr/src/googletest/CMakeLists.txt)
  set(googletest_sources SOURCE_DIR /usr/src/googletest)
else()
  message(STATUS "GoogleTest: where none is installed, its release is downloaded "
                 "(to build offline, install libgtest-dev, or googletest's sources)")
  set(googletest_sources
      URL https://github.com/google/googletest/releases/download/v1.15.2/googletest-1.15.2.tar.gz
      URL_HASH SHA256=7b42b4d6ed48810c5362c265a17faebe90dc2373c885e5216439d37927f02926)
endif()
FetchContent_Declare(googletest ${googletest_sources} FIND_PACKAGE_ARGS NAMES GTest)
block()
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)  # its warnings are not ours to fail on
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  if(WASI)  # no threads
    set(gtest_disable_pthreads ON)
  endif()
  FetchContent_MakeAvailable(googletest)
endblock()
if(WASI AND TARGET gtest)  # no exceptions, which its own flags turn back on, and no descriptors to redirect
  target_compile_options(gtest PRIVATE -fno-exceptions)
  target_compile_options(gtest_main PRIVATE -fno-exceptions)
  target_compile_definitions(gtest PUBLIC GTEST_HAS_STREAM_REDIRECTION=0)
endif()

# simple_calculator_add_test_program(<target> <source>... [TEST_FILTER <filter>]
#                                    [PROPERTIES <name> <value>...])
# A GoogleTest program with our settings and tests/test_main.cpp, and each of
# its cases (those the filter selects) a CTest test with the properties
# given. The cases are listed once it is built, through its emulator where it
# has one. A case's outcome is its exit status alone: CMake's own
# gtest_discover_tests would also call skipped any case whose output matches
# a pattern, a failure's included.
function(simple_calculator_add_test_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_FILTER" "PROPERTIES")
  add_executable(${target} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE simple_calculator_test_main GTest::gtest)
  simple_calculator_settings(${target})
  get_property(emulator TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)
  set(command ${emulator} $<TARGET_FILE:${target}>)
  set(listing ${command} --gtest_list_tests)
  if(arg_TEST_FILTER)
    list(APPEND listing --gtest_filter=${arg_TEST_FILTER})
  endif()
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} "-DLIST=${listing}" -DOUTPUT=${base}-$<CONFIG>.cases
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/list-test-cases.cmake
    VERBATIM)
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  set(include ${base}-cases.cmake)
  if(multi_config)  # one file a configuration, chosen by ctest -C
    file(WRITE ${include} "include(\"${base}-cases-\${CTEST_CONFIGURATION_TYPE}.cmake\")\n")
    set(include ${base}-cases-$<CONFIG>.cmake)
  endif()
  file(GENERATE OUTPUT ${include} CONTENT "\
set(command [==[${command}]==])
set(properties [==[${arg_PROPERTIES}]==])
if(EXISTS [==[${base}-$<CONFIG>.cases]==])
  file(STRINGS [==[${base}-$<CONFIG>.cases]==] cases)
  foreach(case IN LISTS cases)
    add_test(\"\${case}\" \${command} \"--gtest_filter=\${case}\")
    set_tests_properties(\"\${case}\" PROPERTIES SKIP_RETURN_CODE 77 \${properties})
  endforeach()
else()
  add_test(${target}_NOT_BUILT [==[${CMAKE_COMMAND}]==] -E false)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}-cases.cmake)
endfunction()

# The test programs' main, built once, unoptimised: its speed is nothing to them.
add_library(simple_calculator_test_main OBJECT ${CMAKE_CURRENT_LIST_DIR}/../tests/test_main.cpp)
target_link_libraries(simple_calculator_test_main PRIVATE GTest::gtest)
simple_calculator_settings(simple_calculator_test_main)
simple_calculator_unoptimised(simple_calculator_test_main)
