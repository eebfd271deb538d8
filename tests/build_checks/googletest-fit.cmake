# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The installed GoogleTest is used where it fits the build, and built from its
# sources where it does not: with libstdc++'s debug mode (-D_GLIBCXX_DEBUG),
# whose containers the installed one was not built for. There, the tests link
# the one built from its sources, not the installed one that the probe found.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
set(said "does not fit this build")
step("configuring the tests" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/fits ${configure}
     -DSIMPLE_CALCULATOR_BUILD_TESTS=ON)
if(out MATCHES "${said}")
  message(FATAL_ERROR "the installed GoogleTest was refused for a plain build:\n${out}")
endif()
step("configuring the tests in debug mode" ${CMAKE_COMMAND} -S ${SOURCE_DIR}
     -B ${WORK_DIR}/debug-mode ${configure} -DSIMPLE_CALCULATOR_BUILD_TESTS=ON
     -DCMAKE_CXX_FLAGS=-D_GLIBCXX_DEBUG)
if(NOT out MATCHES "${said}" OR NOT EXISTS ${WORK_DIR}/debug-mode/googletest)
  message(FATAL_ERROR "the installed GoogleTest was taken for a debug-mode build:\n${out}")
endif()
glob_escaped(build_glob ${WORK_DIR}/debug-mode)
file(GLOB_RECURSE build_files ${build_glob}/build.ninja ${build_glob}/*link.txt)
foreach(file IN LISTS build_files)
  file(READ ${file} text)
  string(REGEX MATCHALL "[ \"\n]/[^ \"\n]*/libgtest_main[.][as]o?" libraries "${text}")
  foreach(library IN LISTS libraries)
    string(SUBSTRING "${library}" 1 -1 library)
    cmake_path(IS_PREFIX WORK_DIR "${library}" ours)
    if(NOT ours)
      message(FATAL_ERROR "a debug-mode build links the installed GoogleTest: ${library}")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
