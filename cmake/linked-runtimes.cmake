# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Included by the release scripts (third-party-notices.cmake, sbom.cmake)
# with MAP, the program's link map, and BUILD_DIR: sets `packages`, the Debian
# packages that provided what the linker took in from outside the build tree
# (the C and C++ runtimes and their start-up files), and for each, by its
# MAKE_C_IDENTIFIER key: files_<key>, the files it provided; and but for
# "(no Debian package)", version_<key>, architecture_<key>, source_<key> and
# source_version_<key>, as dpkg knows them.

# The archives the linker took members from, and the objects it loaded, that
# lie outside the build tree: the C and C++ runtimes and their start-up files.
file(READ "${MAP}" map)
string(REGEX MATCHALL "\n/[^\n(]+\\.a\\(" members "\n${map}")
string(REGEX MATCHALL "\nLOAD /[^\n]+\\.o" objects "${map}")
file(REAL_PATH "${BUILD_DIR}" build_dir)
set(inputs "")
foreach(match IN LISTS members objects)
  string(REGEX REPLACE "^\n(LOAD )?" "" path "${match}")
  string(REGEX REPLACE "\\($" "" path "${path}")
  file(REAL_PATH "${path}" path)
  cmake_path(IS_PREFIX build_dir "${path}" ours)
  if(NOT ours)
    list(APPEND inputs "${path}")
  endif()
endforeach()
list(REMOVE_DUPLICATES inputs)
list(SORT inputs)

# The Debian package that installed each of them.
set(packages "")
foreach(path IN LISTS inputs)
  execute_process(COMMAND dpkg-query -S "${path}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed
                  ERROR_QUIET)
  if(failed OR NOT owner MATCHES "^([^ ,]+): ")
    set(package "(no Debian package)")
  else()
    set(package "${CMAKE_MATCH_1}")
  endif()
  string(MAKE_C_IDENTIFIER "${package}" key)
  list(APPEND packages "${package}")
  list(APPEND files_${key} "${path}")
endforeach()
list(REMOVE_DUPLICATES packages)
foreach(package IN LISTS packages)
  if(package STREQUAL "(no Debian package)")
    continue()
  endif()
  string(MAKE_C_IDENTIFIER "${package}" key)
  execute_process(
    COMMAND dpkg-query -W "-f=\${Version}|\${Architecture}|\${source:Package}|\${source:Version}"
            "${package}"
    OUTPUT_VARIABLE facts COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "|" ";" facts "${facts}")
  list(GET facts 0 version_${key})
  list(GET facts 1 architecture_${key})
  list(GET facts 2 source_${key})
  list(GET facts 3 source_version_${key})
endforeach()
