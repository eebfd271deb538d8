# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The same sources give the same bytes, whatever the checkout's path, the
# build directory and the time.
include(CheckLinkerFlag)

# cl, clang-cl and their linkers: no timestamps in objects or in the image.
if(MSVC)
  target_compile_options(simple_calculator_defaults INTERFACE /Brepro)
  target_link_options(simple_calculator_defaults INTERFACE /Brepro)
  return()
endif()

# Debug information and __FILE__ name paths relative to the checkout and the
# build tree. The build tree's map comes last, so it wins where it lies inside
# the checkout.
target_compile_options(simple_calculator_defaults INTERFACE
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
  -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

# A PE header holds the link time, and a checksum over it: link with none,
# or with SOURCE_DATE_EPOCH (its value when configuring) where it is set.
if(WIN32)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch $ENV{SOURCE_DATE_EPOCH})
    check_linker_flag(CXX "LINKER:--Xlink=-timestamp:${epoch}" SIMPLE_CALCULATOR_HAVE_LLD_TIMESTAMP)
    if(SIMPLE_CALCULATOR_HAVE_LLD_TIMESTAMP)
      target_link_options(simple_calculator_defaults INTERFACE "LINKER:--Xlink=-timestamp:${epoch}")
    else()
      # GNU ld stamps SOURCE_DATE_EPOCH from its environment.
      target_link_options(simple_calculator_defaults INTERFACE "LINKER:--insert-timestamp")
      set(SIMPLE_CALCULATOR_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch})
    endif()
  else()
    target_link_options(simple_calculator_defaults INTERFACE "LINKER:--no-insert-timestamp")
  endif()
endif()
