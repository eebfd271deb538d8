# Release archives, made by CPack: simple_calculator-<version>-<system>-<processor>
# (.tar.gz, or .zip for Windows) holding the stripped program under bin/ and
# the README. The README goes only into the archive: `cmake --install` still
# installs just the program.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . COMPONENT docs EXCLUDE_FROM_ALL)

string(TOLOWER "${CMAKE_SYSTEM_NAME}" system)
set(CPACK_PACKAGE_FILE_NAME
    "${PROJECT_NAME}-${PROJECT_VERSION}-${system}-${CMAKE_SYSTEM_PROCESSOR}")
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL program docs)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
