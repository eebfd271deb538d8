# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# simple_calculator_settings(<target>): what every target of ours gets, and
# no one else's: C++20, the warnings, the sanitizers where asked for, and
# MinGW's runtimes linked in, since Windows has no MinGW DLLs.
# simple_calculator_unoptimised(<target>): for test code whose own speed is
# nothing to its tests, and which builds in about half the time so.
function(simple_calculator_settings target)
  target_compile_features(${target} PRIVATE cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8)
    # The standard C functions (std::getenv) that MSVC would have us replace.
    target_compile_definitions(${target} PRIVATE _CRT_SECURE_NO_WARNINGS)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion
                                             -Wsign-conversion -Wshadow)
  endif()
  if(SIMPLE_CALCULATOR_SANITIZE)
    set(sanitizers -fsanitize=${SIMPLE_CALCULATOR_SANITIZE} -fno-sanitize-recover=all
                   -fno-omit-frame-pointer)
    target_compile_options(${target} PRIVATE ${sanitizers})
    target_link_options(${target} PRIVATE ${sanitizers})
  endif()
  if(MINGW)
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()

function(simple_calculator_unoptimised target)
  if(NOT MSVC)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()
