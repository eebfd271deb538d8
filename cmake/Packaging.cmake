# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The release archive, made by CPack, and its check: simple_calculator-
# <version>-<system>-x86_64.tar.gz (.zip for Windows), one folder with
# bin/<program>, stripped, LICENSE and THIRD-PARTY-NOTICES, which tells what
# the program holds that we did not write: the runtimes linked into it, as the
# link map names them. The same bytes from every build of a commit.

# CPack finds nothing to pack in a folder whose path holds a bracket, which
# it takes for a pattern: its archive would be empty.
if(PROJECT_BINARY_DIR MATCHES "[][]")
  message(FATAL_ERROR "CPack would pack nothing in this build folder, whose path holds a "
                      "bracket:\n  ${PROJECT_BINARY_DIR}\nBuild the release in another.")
endif()

# The release's one time stamp, for the .exe's header and the archives'
# entries: SOURCE_DATE_EPOCH, else the time of the commit built.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(SIMPLE_CALCULATOR_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE SIMPLE_CALCULATOR_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
endif()
if(NOT SIMPLE_CALCULATOR_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the release's time stamp: set SOURCE_DATE_EPOCH (seconds since 1970), "
                      "or build from a git clone, whose last commit gives it")
endif()

# The linker stamps an .exe's header with SOURCE_DATE_EPOCH where it is set.
set_property(TARGET simple_calculator PROPERTY RULE_LAUNCH_LINK
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SIMPLE_CALCULATOR_EPOCH}")

set(link_map ${PROJECT_BINARY_DIR}/simple_calculator.map)
target_link_options(simple_calculator PRIVATE "LINKER:-Map=${link_map}")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)
install(CODE "
  execute_process(COMMAND \"${CMAKE_COMMAND}\" \"-DMAP=${link_map}\"
    \"-DBUILD_DIR=${PROJECT_BINARY_DIR}\" \"-DVERSION=${PROJECT_VERSION}\"
    \"-DOUTPUT=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/THIRD-PARTY-NOTICES\"
    -P \"${PROJECT_SOURCE_DIR}/cmake/third-party-notices.cmake\"
    COMMAND_ERROR_IS_FATAL ANY)"
  COMPONENT archive EXCLUDE_FROM_ALL)

string(TOLOWER ${CMAKE_SYSTEM_NAME} system)
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${system}-${CMAKE_SYSTEM_PROCESSOR})
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(archive ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.zip)
else()
  set(CPACK_GENERATOR TGZ)
  set(archive ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.tar.gz)
endif()
# The same bytes from every build of a commit: one time stamp throughout
# (cpack-project.cmake), and the same modes (cpack-staging.cmake).
set(CPACK_SIMPLE_CALCULATOR_EPOCH ${SIMPLE_CALCULATOR_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack-project.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-staging.cmake)
set(CPACK_STRIP_FILES ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program archive)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)

# The archive as a user gets it, once it is made: the workflow's test step
# after its package step runs the tests labelled "archive".
add_test(NAME release_archive_as_a_user_gets_it
         COMMAND ${PROJECT_SOURCE_DIR}/tools/check-release.sh ${archive} ${PROJECT_BINARY_DIR})
set_tests_properties(release_archive_as_a_user_gets_it PROPERTIES LABELS archive)
