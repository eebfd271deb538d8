# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The release archive, made by CPack, and its check: simple_calculator-
# <version>-<system>-x86_64.tar.gz (.zip for Windows), one folder with
# bin/<program>, stripped, LICENSE and THIRD-PARTY-NOTICES, which tells what
# the program holds that we did not write: the runtimes linked into it, as the
# link map names them.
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
