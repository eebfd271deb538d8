# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The program as released, and nothing else in the build: hardened as the
# OpenSSF compiler options guide for C and C++ says. On Linux it links
# static-pie, so that it runs on any x86-64 Linux, with address randomisation.
# MinGW links statically in every build; its .exe takes ld's defaults
# (address randomisation, high entropy, no-execute data).

# simple_calculator_release_settings(<target>): the program's settings, for
# it and for the floor it is measured against.
function(simple_calculator_release_settings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /GS /guard:cf)
    target_link_options(${target} PRIVATE /guard:cf /DYNAMICBASE /HIGHENTROPYVA /NXCOMPAT
                        /CETCOMPAT)
  elseif(MINGW)
    # No path of the machine that built it.
    target_compile_options(${target} PRIVATE -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
  elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(hardening -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3 -D_GLIBCXX_ASSERTIONS
        -fstack-protector-strong -fstack-clash-protection
        # No path of the machine that built it.
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
    if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
      list(APPEND hardening -fcf-protection=full)
    endif()
    target_compile_options(${target} PRIVATE ${hardening})
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    # Full RELRO, and a stack that is never executable.
    target_link_options(${target} PRIVATE -static-pie LINKER:-z,relro,-z,now
                        LINKER:-z,noexecstack)
  endif()
endfunction()
simple_calculator_release_settings(simple_calculator)

# Its archive, where the linker writes the map that its notices come from.
if(SIMPLE_CALCULATOR_INSTALL AND NOT MSVC)
  include(${PROJECT_SOURCE_DIR}/cmake/Packaging.cmake)
endif()
