# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The options survive a re-configure: turning the sanitizers on in a plain
# build turns its static link off, and turning them off again brings it back.
# Also takes READELF.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
set(build ${WORK_DIR}/build)
built(program ${build} simple_calculator)
function(expect_linked how)
  step("building" ${CMAKE_COMMAND} --build ${build} --config ${CONFIG} --target simple_calculator)
  step("reading the program" ${READELF} -dW ${program})
  set(dynamic OFF)
  if(out MATCHES "\\(NEEDED\\)")
    set(dynamic ON)
  endif()
  if((how STREQUAL "dynamically" AND NOT dynamic) OR (how STREQUAL "statically" AND dynamic))
    message(FATAL_ERROR "${program} is not linked ${how}:\n${out}")
  endif()
endfunction()

step("a plain configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} ${configure})
expect_linked(statically)
step("turning the sanitizers on" ${CMAKE_COMMAND} ${build} -DSIMPLE_CALCULATOR_SANITIZE=ON)
expect_linked(dynamically)
step("turning them off" ${CMAKE_COMMAND} ${build} -DSIMPLE_CALCULATOR_SANITIZE=OFF)
expect_linked(statically)
file(REMOVE_RECURSE ${WORK_DIR})
