# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Release packages, made by CPack from the install components:
# - an archive, simple_calculator-<version>-<system>-<processor>.tar.gz (.zip
#   for Windows), of one directory holding what archive_contents lists below;
# - a Debian package, simple-calculator_<version>-1_<architecture>.deb (the
#   "deb" package preset), of Debian.cmake's deb component.
# Each gets <file>.cdx.json beside it, its bill of materials (sbom.cmake);
# tools/release.sh lists a release's files in one SHA256SUMS.

# What a release archive holds below its top directory, the program first:
# the program component, the documents and the notices. The archive check
# (tools/check-archive.sh) reads this list from archive-contents.txt.
set(archive_docs README.md LICENSE CHANGELOG.md)
set(archive_contents
    ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:simple_calculator>
    ${CMAKE_INSTALL_MANDIR}/man1/simple_calculator.1
    ${archive_docs}
    THIRD-PARTY-NOTICES)
list(TRANSFORM archive_docs PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE archive_doc_files)
install(FILES ${archive_doc_files} DESTINATION . COMPONENT archive_docs EXCLUDE_FROM_ALL)
install_notices(. archive_docs)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/archive-contents.txt
     CONTENT "$<JOIN:${archive_contents},\n>\n")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  include(Debian)
endif()

# The processor as the presets and Debian name it.
set(processor ${CMAKE_SYSTEM_PROCESSOR})
if(CROSS_TRIPLET MATCHES "gnueabihf$")
  set(processor armhf)  # ARM with the hard-float ABI
elseif(processor STREQUAL "powerpc64")
  set(processor ppc64)
elseif(processor STREQUAL "powerpc64le")
  set(processor ppc64el)
endif()
string(TOLOWER "${CMAKE_SYSTEM_NAME}" system)
set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-${system}-${processor}")
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ)
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows a division that reports a zero divisor as an error")
set(CPACK_PACKAGE_DESCRIPTION "simple_calculator makes three divisions of 64-bit integers and
writes one line for each: the quotient and the error value, or <nil> when
there is none. The second divides by zero and reports the error division by
zero instead of failing. The program always exits with status 0.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

# Debian package names allow no underscore: only the package is
# simple-calculator, the program keeps its name.
set(CPACK_DEBIAN_PACKAGE_NAME simple-calculator)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SIMPLE_CALCULATOR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the shared libraries' packages, if any

# Which components each generator packs, and where.
file(CONFIGURE OUTPUT CPackProjectConfig.cmake CONTENT [[
# GNU strip stamps a PE image with the time of stripping unless
# SOURCE_DATE_EPOCH gives one: the linker's stamp, the configured epoch or 0.
if(CPACK_SIMPLE_CALCULATOR_PE)
  if(CPACK_SIMPLE_CALCULATOR_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_SIMPLE_CALCULATOR_EPOCH}")
  else()
    set(ENV{SOURCE_DATE_EPOCH} 0)
  endif()
endif()
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_COMPONENTS_ALL deb)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
else()
  set(CPACK_COMPONENTS_ALL program archive_docs)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
]] @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackProjectConfig.cmake)

# The time a package may carry: SOURCE_DATE_EPOCH when configuring, if set.
set(CPACK_SIMPLE_CALCULATOR_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
set(CPACK_SIMPLE_CALCULATOR_PE ${WIN32})

# A CycloneDX bill of materials beside each package, from the link map.
if(link_map)
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/sbom.cmake)
  set(CPACK_SIMPLE_CALCULATOR_MAP ${link_map})
  set(CPACK_SIMPLE_CALCULATOR_BUILD_DIR ${PROJECT_BINARY_DIR})
endif()
include(CPack)
