# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The options survive a re-configure: turning the sanitizers on in a plain
# build turns its static link off, and turning them off again brings it back.
# Where the runtimes cannot link statically, as this check finds with the
# compiler on its own, every build is dynamic. Also takes CXX (the compiler)
# and READELF; WITHOUT_STATIC_ARCHIVES=ON makes such a machine.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
if(WITHOUT_STATIC_ARCHIVES)
  without_static_archives()
endif()
set(build ${WORK_DIR}/build)
file(WRITE ${WORK_DIR}/static.cpp "#include <string>\nint main() { return std::string().size(); }\n")
execute_process(COMMAND ${CXX} -static ${WORK_DIR}/static.cpp -o ${WORK_DIR}/static
                RESULT_VARIABLE no_static OUTPUT_QUIET ERROR_QUIET)
set(plain statically)
if(no_static)
  message(STATUS "no static runtimes here: every build must link dynamically")
  set(plain dynamically)
endif()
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
expect_linked(${plain})
step("turning the sanitizers on" ${CMAKE_COMMAND} ${build} -DSIMPLE_CALCULATOR_SANITIZE=ON)
expect_linked(dynamically)
step("turning them off" ${CMAKE_COMMAND} ${build} -DSIMPLE_CALCULATOR_SANITIZE=OFF)
expect_linked(${plain})
file(REMOVE_RECURSE ${WORK_DIR})
