# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# SIMPLE_CALCULATOR_LINK_STATIC, whether the program links its C and C++
# runtimes statically, and simple_calculator_link_runtimes(<target>), which
# links them as chosen. A static program starts without the dynamic loader:
# most of a run's cost. At the top level the default is ON wherever a small
# C++ program links statically with this build's compiler and flags (checked
# once, by Hardening.cmake's probe where it runs first), and OFF elsewhere,
# which one line says. As a subproject it is OFF:
# the consumer decides. Apple's linker links no static program; the sanitizers
# need the dynamic runtimes (so neither probes); MSVC's static runtime is /MT; MinGW's and WASI's
# programs are always static.
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

set(static_links OFF)
if(MSVC OR MINGW OR WASI)
  set(static_links ON)
elseif(NOT APPLE AND NOT SIMPLE_CALCULATOR_SANITIZE AND NOT SIMPLE_CALCULATOR_SANITIZE_THREAD
       AND (PROJECT_IS_TOP_LEVEL OR SIMPLE_CALCULATOR_LINK_STATIC))
  set(CMAKE_REQUIRED_LINK_OPTIONS -static)
  set(CMAKE_REQUIRED_QUIET ON)
  # A call into the C++ runtime that no optimizer drops, in a source that
  # costs next to nothing to compile.
  check_cxx_source_compiles([[
#include <exception>
int main() { std::set_terminate(nullptr); }
]] SIMPLE_CALCULATOR_STATIC_LINKS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  unset(CMAKE_REQUIRED_QUIET)
  set(static_links ${SIMPLE_CALCULATOR_STATIC_LINKS})
  if(NOT static_links)
    message(STATUS "No static C and C++ runtimes (libc.a, libstdc++.a): "
                   "the program links them dynamically")
  endif()
endif()
set(static_default OFF)
if(static_links AND PROJECT_IS_TOP_LEVEL)
  set(static_default ON)
endif()
cmake_dependent_option(SIMPLE_CALCULATOR_LINK_STATIC
  "Link the program's C and C++ runtimes statically (default: where they link so)"
  ${static_default} "NOT SIMPLE_CALCULATOR_SANITIZE;NOT SIMPLE_CALCULATOR_SANITIZE_THREAD;NOT APPLE" OFF)
if(SIMPLE_CALCULATOR_LINK_STATIC AND NOT static_links)
  message(FATAL_ERROR
    "SIMPLE_CALCULATOR_LINK_STATIC is ON, but a static C++ program does not link here: the "
    "static C and C++ runtime archives (libc.a, libstdc++.a) are missing. Install them "
    "(Fedora and RHEL: glibc-static and libstdc++-static; openSUSE: glibc-devel-static and "
    "the libstdc++ devel package; Debian and Ubuntu: libc6-dev and libstdc++-<version>-dev), "
    "or configure with -DSIMPLE_CALCULATOR_LINK_STATIC=OFF.")
endif()

function(simple_calculator_link_runtimes target)
  if(MSVC)
    if(SIMPLE_CALCULATOR_LINK_STATIC)
      set_property(TARGET ${target} PROPERTY MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
    endif()
    return()
  endif()
  set(static "")
  if(SIMPLE_CALCULATOR_LINK_STATIC AND NOT MINGW AND NOT WASI)  # those always are
    set(static -static)
  endif()
  if(SIMPLE_CALCULATOR_PIE)
    # Address randomisation, at the cost of relocating the program at start.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    if(static)
      # Packed relative relocations make that start cheaper; a static program
      # carries the loader that reads them.
      check_linker_flag(CXX "LINKER:-z,pack-relative-relocs"
                        SIMPLE_CALCULATOR_HAVE_PACK_RELATIVE_RELOCS)
      set(static -static-pie)
      if(SIMPLE_CALCULATOR_HAVE_PACK_RELATIVE_RELOCS)
        list(APPEND static "LINKER:-z,pack-relative-relocs")
      endif()
    else()
      target_link_options(${target} PRIVATE -pie)
    endif()
  endif()
  target_link_options(${target} PRIVATE ${static})
endfunction()
