# SPDX-License-Identifier: MIT
# What `cmake --install` puts where, by component:
#   program       bin/simple_calculator and share/man/man1/simple_calculator.1
#   development   include/simple_calculator.hpp, and for find_package and
#                 pkg-config share/cmake/simple_calculator/ and
#                 share/pkgconfig/simple_calculator.pc (a header-only library
#                 is the same on every processor)
# and, for the release packages alone (left out of a plain install):
#   archive_docs  README.md, LICENSE, CHANGELOG.md and THIRD-PARTY-NOTICES
#   deb           the Debian package's /usr/bin/simple_calculator, compressed
#                 manual page and share/doc/simple-calculator (copyright,
#                 changelogs, notices)

# The release date: the one CHANGELOG.md gives this version.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md release REGEX "^## \\[${PROJECT_VERSION}\\] - ")
if(release MATCHES " - ([0-9]+)-([0-9]+)-([0-9]+)$")
  set(SIMPLE_CALCULATOR_RELEASE_DATE ${CMAKE_MATCH_1}-${CMAKE_MATCH_2}-${CMAKE_MATCH_3})
else()
  message(FATAL_ERROR "CHANGELOG.md has no entry \"## [${PROJECT_VERSION}] - YYYY-MM-DD\"")
endif()
set(SIMPLE_CALCULATOR_MAINTAINER "The simple_calculator authors <simple-calculator@example.org>")

install(TARGETS simple_calculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(TARGETS simple_calculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT deb EXCLUDE_FROM_ALL)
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
configure_file(${PROJECT_SOURCE_DIR}/cmake/simple_calculator.pc.in simple_calculator.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/simple_calculator.pc
        DESTINATION ${CMAKE_INSTALL_DATADIR}/pkgconfig COMPONENT development)

# THIRD-PARTY-NOTICES is written when packing, from the program's link map.
set(link_map ${PROJECT_BINARY_DIR}/simple_calculator.map)
if(NOT MSVC AND NOT WASI)
  target_link_options(simple_calculator PRIVATE "LINKER:-Map=${link_map}")
endif()
function(install_notices destination component)
  install(CODE "
    execute_process(COMMAND \"${CMAKE_COMMAND}\" \"-DMAP=${link_map}\"
      \"-DBUILD_DIR=${PROJECT_BINARY_DIR}\" \"-DVERSION=${PROJECT_VERSION}\"
      \"-DOUTPUT=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/THIRD-PARTY-NOTICES\"
      -P \"${PROJECT_SOURCE_DIR}/tools/third-party-notices.cmake\"
      COMMAND_ERROR_IS_FATAL ANY)"
    COMPONENT ${component} EXCLUDE_FROM_ALL)
endfunction()

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
              ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION . COMPONENT archive_docs EXCLUDE_FROM_ALL)
install_notices(. archive_docs)

# The Debian package's documentation. Its copyright file is machine-readable,
# with the licence from LICENSE; its changelog is dated as the release.
set(deb_docs ${CMAKE_INSTALL_DATADIR}/doc/simple-calculator)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licence_lines)
set(debian_licence "")
foreach(line IN LISTS licence_lines)
  if(line STREQUAL "")
    set(line ".")
  endif()
  string(APPEND debian_licence " ${line}\n")
endforeach()
string(STRIP "${debian_licence}" debian_licence)
string(PREPEND debian_licence " ")
# "Wed, 16 Dec 2026 00:00:00 +0000", the weekday by Sakamoto's method.
string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" _ "${SIMPLE_CALCULATOR_RELEASE_DATE}")
set(year ${CMAKE_MATCH_1})
set(month ${CMAKE_MATCH_2})
set(day ${CMAKE_MATCH_3})
set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
math(EXPR index "${month} - 1")
list(GET offsets ${index} offset)
list(GET months ${index} month_name)
if(month LESS 3)
  math(EXPR year "${year} - 1")
endif()
math(EXPR weekday "(${year} + ${year}/4 - ${year}/100 + ${year}/400 + ${offset} + ${day}) % 7")
list(GET weekdays ${weekday} weekday)
set(debian_date "${weekday}, ${day} ${month_name} ${CMAKE_MATCH_1} 00:00:00 +0000")
configure_file(${PROJECT_SOURCE_DIR}/doc/debian/copyright.in debian/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/doc/debian/changelog.in debian/changelog.Debian @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright DESTINATION ${deb_docs}
        COMPONENT deb EXCLUDE_FROM_ALL)
install_notices(${deb_docs} deb)
# Compressed as Debian wants them: gzip -9n, which stores no name or time.
set(compressed
    "${PROJECT_BINARY_DIR}/debian/changelog.Debian=${deb_docs}/changelog.Debian.gz"
    "${PROJECT_SOURCE_DIR}/CHANGELOG.md=${deb_docs}/changelog.gz"
    "${manual}=${CMAKE_INSTALL_MANDIR}/man1/simple_calculator.1.gz")
foreach(pair IN LISTS compressed)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  install(CODE "
    set(to \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${to}\")
    get_filename_component(dir \"\${to}\" DIRECTORY)
    file(MAKE_DIRECTORY \"\${dir}\")
    execute_process(COMMAND gzip -9n -c \"${from}\" OUTPUT_FILE \"\${to}\"
                    COMMAND_ERROR_IS_FATAL ANY)"
    COMPONENT deb EXCLUDE_FROM_ALL)
endforeach()
