# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The Debian package's deb component: the program in bin, the manual page
# compressed as Debian wants it, and in share/doc/simple-calculator a
# machine-readable copyright file with the licence from LICENSE, the notices,
# and the changelogs, Debian's dated as the release. Packaging.cmake packs it.
install(TARGETS simple_calculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT deb EXCLUDE_FROM_ALL)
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

# The release date in RFC 2822 form, "Wed, 16 Dec 2026 00:00:00 +0000".
execute_process(COMMAND date -u -R -d "${SIMPLE_CALCULATOR_RELEASE_DATE} 00:00:00"
                OUTPUT_VARIABLE debian_date OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "date -u -R -d could not give the release date ${SIMPLE_CALCULATOR_RELEASE_DATE} "
                      "in RFC 2822 form, as the Debian changelog needs it")
endif()

configure_file(${PROJECT_SOURCE_DIR}/doc/debian/copyright.in debian/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/doc/debian/changelog.in debian/changelog.Debian @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright DESTINATION ${deb_docs}
        COMPONENT deb EXCLUDE_FROM_ALL)
install_notices(${deb_docs} deb)
# Compressed with gzip -9n, which stores no name or time.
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
