# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# What `cmake --install` puts where, by component:
#   program       bin/simple_calculator and share/man/man1/simple_calculator.1
#   development   include/simple_calculator.hpp, and for find_package and
#                 pkg-config share/cmake/simple_calculator/ and
#                 share/pkgconfig/simple_calculator.pc (a header-only library
#                 is the same on every processor)
# The release packages' own components, left out of a plain install, are
# Packaging.cmake's and Debian.cmake's.

# The release date: the one CHANGELOG.md gives this version.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md release REGEX "^## \\[${PROJECT_VERSION}\\] - ")
if(release MATCHES " - ([0-9]+)-([0-9]+)-([0-9]+)$")
  set(SIMPLE_CALCULATOR_RELEASE_DATE ${CMAKE_MATCH_1}-${CMAKE_MATCH_2}-${CMAKE_MATCH_3})
else()
  message(FATAL_ERROR "CHANGELOG.md has no entry \"## [${PROJECT_VERSION}] - YYYY-MM-DD\"")
endif()
set(SIMPLE_CALCULATOR_MAINTAINER "The simple_calculator authors <simple-calculator@example.org>")

install(TARGETS simple_calculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
configure_file(${PROJECT_SOURCE_DIR}/doc/simple_calculator.1.in simple_calculator.1 @ONLY)
set(manual ${PROJECT_BINARY_DIR}/simple_calculator.1)
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)

# The library: its header, the exported simple_calculator::calc with a
# package configuration and version file, and a pkg-config file.
include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_DATADIR}/cmake/simple_calculator)
install(TARGETS simple_calculator_calc EXPORT simple_calculatorTargets COMPONENT development)
install(FILES ${PROJECT_SOURCE_DIR}/include/simple_calculator.hpp
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
install(EXPORT simple_calculatorTargets NAMESPACE simple_calculator::
        DESTINATION ${package_dir} COMPONENT development)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/simple_calculatorConfig.cmake.in
  simple_calculatorConfig.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(simple_calculatorConfigVersion.cmake
  COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES ${PROJECT_BINARY_DIR}/simple_calculatorConfig.cmake
              ${PROJECT_BINARY_DIR}/simple_calculatorConfigVersion.cmake
        DESTINATION ${package_dir} COMPONENT development)
# The .pc file finds the header relative to itself, so that an installed tree
# can move, unless a folder was given as an absolute path.
set(pc_dir ${CMAKE_INSTALL_DATADIR}/pkgconfig)
if(IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(pc_prefix ${CMAKE_INSTALL_PREFIX})
  set(pc_includedir ${CMAKE_INSTALL_FULL_INCLUDEDIR})
else()
  file(RELATIVE_PATH pc_prefix /${pc_dir} /)
  string(REGEX REPLACE "/$" "" pc_prefix "\${pcfiledir}/${pc_prefix}")
  set(pc_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/simple_calculator.pc.in simple_calculator.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/simple_calculator.pc DESTINATION ${pc_dir} COMPONENT development)

# THIRD-PARTY-NOTICES is written when packing, from the program's link map:
# install_notices(<destination> <component>). GNU ld and lld write one;
# MSVC's linker, Apple's and wasm-ld take other options, and their builds have
# no release package.
set(link_map "")
if(NOT MSVC AND NOT WASI AND NOT APPLE)
  set(link_map ${PROJECT_BINARY_DIR}/simple_calculator.map)
  target_link_options(simple_calculator PRIVATE "LINKER:-Map=${link_map}")
endif()
function(install_notices destination component)
  install(CODE "
    execute_process(COMMAND \"${CMAKE_COMMAND}\" \"-DMAP=${link_map}\"
      \"-DBUILD_DIR=${PROJECT_BINARY_DIR}\" \"-DVERSION=${PROJECT_VERSION}\"
      \"-DOUTPUT=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/THIRD-PARTY-NOTICES\"
      -P \"${PROJECT_SOURCE_DIR}/cmake/third-party-notices.cmake\"
      COMMAND_ERROR_IS_FATAL ANY)"
    COMPONENT ${component} EXCLUDE_FROM_ALL)
endfunction()
