# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Hardening after the OpenSSF compiler options guide, on our own targets
# (through simple_calculator_defaults). A flag is used only where the toolchain takes it.
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

# cl and clang-cl take MSVC's options, which need no probing: buffer-security
# checks and control-flow guard in the code; in the image, address
# randomisation (high-entropy), no-execute data, terminal-server awareness and,
# on x64, shadow-stack compatibility.
if(MSVC)
  target_compile_options(simple_calculator_defaults INTERFACE /GS /guard:cf)
  target_link_options(simple_calculator_defaults INTERFACE
    /guard:cf /DYNAMICBASE /HIGHENTROPYVA /NXCOMPAT /TSAWARE
    $<$<STREQUAL:${CMAKE_CXX_COMPILER_ARCHITECTURE_ID},x64>:/CETCOMPAT>)
  return()
endif()

set(check_source [=[
#include <cstdio>
#include <cstring>
#include <exception>
int main(int argc, char** argv) {
  std::set_terminate(nullptr);
  char name[32] = {};
  std::strncpy(name, argv[0], sizeof name - 1);
  return std::puts(name) + argc;
}
]=])
# Sets VAR to whether check_source (a stack array, a checked string call, a
# call into the C++ runtime) compiles and links with no warning, with the compile flags FLAGS on the
# compile and the link line and the link options LINK.
function(probe_flags var)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FLAGS;LINK")
  list(JOIN arg_FLAGS " " flags)
  set(CMAKE_REQUIRED_FLAGS "-O2 -Werror -U_FORTIFY_SOURCE ${flags}")
  set(CMAKE_REQUIRED_LINK_OPTIONS ${arg_FLAGS} ${arg_LINK})
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("${check_source}" ${var})
endfunction()

# The flags wanted where the processor has what they protect with; the
# checked calls (_FORTIFY_SOURCE) where the optimizer can see sizes, but not
# with ASan, which checks them its own way.
set(wanted -fstack-protector-strong -fstack-clash-protection)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$")
  list(APPEND wanted -fcf-protection=full)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
  list(APPEND wanted -mbranch-protection=standard)
endif()
if(NOT SIMPLE_CALCULATOR_SANITIZE)
  list(APPEND wanted -D_FORTIFY_SOURCE=3)
endif()
# Linker protections: ELF's read-only relocations with immediate binding (no
# writable GOT left) and a stack that is never executable; on Windows, address
# randomisation, no-execute data and terminal-server awareness. A WebAssembly
# module has none of these (and wasm-ld ignores -z options it does not know).
set(linker_hardening "")
if(WIN32)
  set(linker_hardening "LINKER:--dynamicbase,--high-entropy-va,--nxcompat,--tsaware")
elseif(NOT WASI)
  set(linker_hardening "LINKER:-z,relro,-z,now,-z,noexecstack")
endif()

# The static link that StaticLinking.cmake asks about, where it asks (at the
# top level, without the sanitizers, where a program can link either way):
# probed here in the same go, it is then known there.
set(static "")
if(NOT MINGW AND NOT WASI AND NOT APPLE AND NOT SIMPLE_CALCULATOR_SANITIZE
   AND NOT SIMPLE_CALCULATOR_SANITIZE_THREAD AND NOT DEFINED SIMPLE_CALCULATOR_STATIC_LINKS)
  set(static -static)
endif()

# probe_set(<var> FLAGS ... LINK ...): probe_flags on a whole set, its answer
# cached under a name of the set's own, which <var> is set to.
function(probe_set var)
  string(SHA1 id "${ARGN}")
  string(SUBSTRING ${id} 0 8 id)
  probe_flags(SIMPLE_CALCULATOR_HAVE_HARDENING_${id} ${ARGN})
  set(${var} SIMPLE_CALCULATOR_HAVE_HARDENING_${id} PARENT_SCOPE)
endfunction()

# All of them in one probe; where that fails, again without the static link,
# and then each on its own, a flag with those already kept.
probe_set(set FLAGS ${wanted} LINK ${linker_hardening} ${static})
if(NOT ${set} AND static)
  set(static "")
  probe_set(set FLAGS ${wanted} LINK ${linker_hardening})
endif()
if(${set})
  set(kept ${wanted})
  if(static)
    set(SIMPLE_CALCULATOR_STATIC_LINKS 1 CACHE INTERNAL "Whether a static C++ program links")
  endif()
else()
  set(kept "")
  # Level 3 of the checked calls needs GCC 12 or clang 9; before, level 2.
  list(TRANSFORM wanted REPLACE "^-D_FORTIFY_SOURCE=3$" "-D_FORTIFY_SOURCE=3;-D_FORTIFY_SOURCE=2")
  foreach(flag IN LISTS wanted)
    if(flag STREQUAL "-D_FORTIFY_SOURCE=2" AND "-D_FORTIFY_SOURCE=3" IN_LIST kept)
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "SIMPLE_CALCULATOR_HAVE${flag}" have)
    probe_flags(${have} FLAGS ${kept} ${flag})
    if(${have})
      list(APPEND kept ${flag})
    endif()
  endforeach()
  if(linker_hardening)
    check_linker_flag(CXX "${linker_hardening}" SIMPLE_CALCULATOR_HAVE_LINKER_HARDENING)
    if(NOT SIMPLE_CALCULATOR_HAVE_LINKER_HARDENING)
      set(linker_hardening "")
    endif()
  endif()
endif()

set(hardening ${kept})
list(FILTER hardening EXCLUDE REGEX "^-D_FORTIFY_SOURCE=")
target_compile_options(simple_calculator_defaults INTERFACE ${hardening})
set(fortify ${kept})
list(FILTER fortify INCLUDE REGEX "^-D_FORTIFY_SOURCE=")
if(fortify)
  target_compile_options(simple_calculator_defaults INTERFACE
    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;${fortify}>")
endif()
target_compile_definitions(simple_calculator_defaults INTERFACE _GLIBCXX_ASSERTIONS)
if("-fstack-protector-strong" IN_LIST hardening)
  # MinGW links the guard's runtime only when the link line asks for it too.
  target_link_options(simple_calculator_defaults INTERFACE -fstack-protector-strong)
endif()

if(linker_hardening)
  target_link_options(simple_calculator_defaults INTERFACE "${linker_hardening}")
endif()
