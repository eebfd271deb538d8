# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Language level, warnings and platform settings for our own targets, through
# the interface library simple_calculator_defaults; simple_calculator_use_defaults(<target>)
# links it. Nothing here reaches GoogleTest or a consumer. Warnings are errors
# where CMAKE_COMPILE_WARNING_AS_ERROR says so, as every preset does; a plain
# configure, a packager's, leaves them warnings.
add_library(simple_calculator_defaults INTERFACE)
target_compile_features(simple_calculator_defaults INTERFACE cxx_std_20)
# Compiler families by what they are: MSVC is true for cl and clang-cl alike,
# which take MSVC's options; GCC, Clang and AppleClang take GCC's.
if(MSVC)
  target_compile_options(simple_calculator_defaults INTERFACE /W4 /permissive- /utf-8)
  # The standard C functions (std::getenv) that MSVC would have us replace
  # with its own _s forms.
  target_compile_definitions(simple_calculator_defaults INTERFACE _CRT_SECURE_NO_WARNINGS)
else()
  target_compile_options(simple_calculator_defaults INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wformat=2
    -Wimplicit-fallthrough)
endif()
if(WIN32)
  # The lean <windows.h>, without the min and max macros.
  target_compile_definitions(simple_calculator_defaults INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX)
endif()
if(MINGW)
  # Every .exe is self-contained: Windows ships no MinGW runtime DLLs, and the
  # tests run under Wine, which has none either.
  target_link_options(simple_calculator_defaults INTERFACE -static)
endif()

function(simple_calculator_use_defaults target)
  target_link_libraries(${target} PRIVATE simple_calculator_defaults)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  if(SIMPLE_CALCULATOR_LINKER_LAUNCHER)  # from Reproducible.cmake
    set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER "${SIMPLE_CALCULATOR_LINKER_LAUNCHER}")
  endif()
endfunction()
