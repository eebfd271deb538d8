# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Another project gets this one with FetchContent and builds against
# simple_calculator::calc: from its git repository in a checkout, and by URL
# and SHA-256, as a release's source archive is got, in a tree without git.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
if(EXISTS ${SOURCE_DIR}/.git)
  set(from -DSIMPLE_CALCULATOR_GIT=file://${SOURCE_DIR})
else()
  # The tree as an archive, less what .gitignore leaves out.
  glob_escaped(source_glob ${SOURCE_DIR})
  file(GLOB entries RELATIVE ${SOURCE_DIR} ${source_glob}/* ${source_glob}/.[!.]*)
  list(REMOVE_ITEM entries build CMakeUserPresets.json)
  file(MAKE_DIRECTORY ${WORK_DIR})
  set(archive ${WORK_DIR}/source.tar.gz)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${archive} -- ${entries}
                  WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
  file(SHA256 ${archive} sha256)
  set(from -DSIMPLE_CALCULATOR_URL=file://${archive} -DSIMPLE_CALCULATOR_SHA256=${sha256})
endif()
step("configuring the consumer"
     ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/build_checks/consumer -B ${WORK_DIR}/build
     ${configure} -DHOW=fetch_content ${from})
step("building the consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/build --config ${CONFIG})
built(consumer ${WORK_DIR}/build consumer)
step("the consumer" ${consumer})
file(REMOVE_RECURSE ${WORK_DIR})
