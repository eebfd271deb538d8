# SPDX-License-Identifier: MIT
# Language level, warnings and platform settings for our own targets, through
# the interface library project_defaults; use_project_defaults(<target>) also
# makes the target's warnings errors. Nothing here reaches GoogleTest.
add_library(project_defaults INTERFACE)
target_compile_features(project_defaults INTERFACE cxx_std_20)
target_compile_options(project_defaults INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
                                 -Wformat=2 -Wimplicit-fallthrough>)
if(WIN32)
  # The lean <windows.h>, without the min and max macros.
  target_compile_definitions(project_defaults INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX)
endif()
if(MINGW)
  # Every .exe is self-contained: Windows ships no MinGW runtime DLLs, and the
  # tests run under Wine, which has none either.
  target_link_options(project_defaults INTERFACE -static)
endif()

function(use_project_defaults target)
  target_link_libraries(${target} PRIVATE project_defaults)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF COMPILE_WARNING_AS_ERROR ON)
  if(SIMPLE_CALCULATOR_LINKER_LAUNCHER)  # from Reproducible.cmake
    set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER "${SIMPLE_CALCULATOR_LINKER_LAUNCHER}")
  endif()
endfunction()
