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
int main(int argc, char** argv) {
  char name[32] = {};
  std::strncpy(name, argv[0], sizeof name - 1);
  return std::puts(name) + argc;
}
]=])
# Appends to the list VAR each of the flags after it with which check_source
# (a stack array, a checked string call) compiles and links with no warning,
# the flag on the compile and the link line with those already in VAR.
function(keep_supported_flags var)
  set(kept ${${var}})
  foreach(flag IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "SIMPLE_CALCULATOR_HAVE${flag}" have)
    list(JOIN kept " " compile)
    set(CMAKE_REQUIRED_FLAGS "-O2 -Werror -U_FORTIFY_SOURCE ${compile} ${flag}")
    set(CMAKE_REQUIRED_LINK_OPTIONS ${kept} ${flag})
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles("${check_source}" ${have})
    if(${have})
      list(APPEND kept ${flag})
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

set(hardening "")
keep_supported_flags(hardening
  -fstack-protector-strong
  -fstack-clash-protection
  -fcf-protection=full           # x86
  -mbranch-protection=standard)  # aarch64
target_compile_options(simple_calculator_defaults INTERFACE ${hardening})
# Checked string and memory calls, where the optimizer can see sizes; ASan
# checks them its own way.
set(fortify ${hardening})
if(NOT SIMPLE_CALCULATOR_SANITIZE)
  keep_supported_flags(fortify -D_FORTIFY_SOURCE=3)
endif()
if("-D_FORTIFY_SOURCE=3" IN_LIST fortify)
  target_compile_options(simple_calculator_defaults INTERFACE
    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
endif()
target_compile_definitions(simple_calculator_defaults INTERFACE _GLIBCXX_ASSERTIONS)
if("-fstack-protector-strong" IN_LIST hardening)
  # MinGW links the guard's runtime only when the link line asks for it too.
  target_link_options(simple_calculator_defaults INTERFACE -fstack-protector-strong)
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
if(linker_hardening)
  check_linker_flag(CXX "${linker_hardening}" SIMPLE_CALCULATOR_HAVE_LINKER_HARDENING)
  if(SIMPLE_CALCULATOR_HAVE_LINKER_HARDENING)
    target_link_options(simple_calculator_defaults INTERFACE "${linker_hardening}")
  endif()
endif()
