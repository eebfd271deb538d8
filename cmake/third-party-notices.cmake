# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Writes THIRD-PARTY-NOTICES for a release archive: what the linked program
# holds that this project did not write. The files come from the program's
# link map, and the facts about them from the Debian packages that provided
# them, on the machine that built the archive. Run as:
#   cmake -DMAP=... -DBUILD_DIR=... -DOUTPUT=... -DVERSION=... -P third-party-notices.cmake
cmake_minimum_required(VERSION 3.25)

# The archives the linker took members from, and the objects it loaded,
# outside the build tree: the C and C++ runtimes and their start-up files.
file(READ "${MAP}" map)
string(REGEX MATCHALL "\n/[^\n(]+\\.a\\(" members "\n${map}")
string(REGEX MATCHALL "\nLOAD /[^\n]+\\.o" objects "${map}")
file(REAL_PATH "${BUILD_DIR}" build_dir)
set(inputs "")
foreach(match IN LISTS members objects)
  string(REGEX REPLACE "^\n(LOAD )?|\\($" "" path "${match}")
  file(REAL_PATH "${path}" path)
  cmake_path(IS_PREFIX build_dir "${path}" ours)
  if(NOT ours)
    list(APPEND inputs "${path}")
  endif()
endforeach()
list(REMOVE_DUPLICATES inputs)
list(SORT inputs)

# The Debian package that installed each of them, and its files among them.
set(packages "")
foreach(path IN LISTS inputs)
  execute_process(COMMAND dpkg-query -S "${path}" OUTPUT_VARIABLE owner ERROR_QUIET)
  if(NOT owner MATCHES "^([^ ,]+): ")
    message(FATAL_ERROR "no Debian package provided ${path}: its notice is unknown")
  endif()
  string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" key)
  list(APPEND packages "${CMAKE_MATCH_1}")
  list(APPEND files_${key} "${path}")
endforeach()
list(REMOVE_DUPLICATES packages)

set(text "THIRD-PARTY NOTICES for simple_calculator ${VERSION}

simple_calculator's own code is under the MIT licence: see LICENSE. The program
in this archive also holds code that the project did not write, which the
linker took in from the files listed below. The Debian packages named here
provided those files on the machine that built this archive. Each entry gives
the package, its version, where its sources are, and the package's copyright
file as Debian ships it, which names the licences.
")
set(glibc OFF)
set(quoted "")  # copyright files already in the text
foreach(package IN LISTS packages)
  string(MAKE_C_IDENTIFIER "${package}" key)
  execute_process(
    COMMAND dpkg-query -W "-f=\${Version}|\${source:Package}|\${source:Version}" "${package}"
    OUTPUT_VARIABLE facts COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "|" ";" facts "${facts}")
  list(GET facts 0 version)
  list(GET facts 1 source)
  list(GET facts 2 source_version)
  list(JOIN files_${key} "\n  " files)
  string(APPEND text "\n\n== ${package}\n\nLinked in from:\n  ${files}\nVersion: ${version}\n"
         "Sources: the Debian source package ${source} ${source_version} "
         "(apt-get source ${source}=${source_version})\n")
  if(files_${key} MATCHES "/libc\\.a(;|$)")
    set(glibc ON)
  endif()
  string(REGEX REPLACE ":.*" "" name "${package}")
  set(copyright "/usr/share/doc/${name}/copyright")
  file(REAL_PATH "${copyright}" shared)
  if(shared IN_LIST quoted)
    string(APPEND text "\nIts copyright file, ${copyright}, is the one quoted above.\n")
  else()
    list(APPEND quoted "${shared}")
    file(READ "${copyright}" copyright_text)
    string(APPEND text "\n--- ${copyright}\n\n${copyright_text}")
  endif()
endforeach()

if(glibc)
  string(APPEND text "

== Relinking

The GNU C Library, linked in statically above, is under the GNU Lesser General
Public License. simple_calculator's complete source is public, and its README's
Quick start builds the program linked dynamically, against the C library
installed on the system: `cmake -S . -B build && cmake --build build`.
")
endif()
file(WRITE "${OUTPUT}" "${text}")
file(CHMOD "${OUTPUT}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)  # whatever the umask
