# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Writes THIRD-PARTY-NOTICES for a release package: what the linked program
# holds that this project did not write. The facts come from the program's
# link map and from the Debian packages that provided each of its inputs, so
# they are those of the build that made the package. Run as:
#   cmake -DMAP=... -DBUILD_DIR=... -DOUTPUT=... -DVERSION=... -P third-party-notices.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/linked-runtimes.cmake)  # packages and their facts

set(text "THIRD-PARTY NOTICES for simple_calculator ${VERSION}

simple_calculator's own code is under the MIT licence: see LICENSE. The program
in this package also holds code that the project did not write, which the
linker took in from the files listed below. The Debian packages named here
provided those files on the machine that built this package. Each entry gives
the package, its version, where its sources are, and the package's copyright
file as Debian ships it, which names the licences.
")
set(lgpl_c_library OFF)
set(quoted "")  # copyright files already in the text
foreach(package IN LISTS packages)
  string(MAKE_C_IDENTIFIER "${package}" key)
  list(JOIN files_${key} "\n  " files)
  string(APPEND text "\n\n== ${package}\n\nLinked in from:\n  ${files}\n")
  if(package STREQUAL "(no Debian package)")
    continue()
  endif()
  set(version ${version_${key}})
  set(source ${source_${key}})
  set(source_version ${source_version_${key}})
  string(APPEND text "Version: ${version}\n"
         "Sources: the Debian source package ${source} ${source_version} "
         "(apt-get source ${source}=${source_version})\n")
  if(files_${key} MATCHES "/libc\\.a(;|$)")  # glibc, native or cross
    set(lgpl_c_library ON)
  endif()
  string(REGEX REPLACE ":.*" "" name "${package}")
  set(copyright "/usr/share/doc/${name}/copyright")
  file(REAL_PATH "${copyright}" shared)
  if(shared IN_LIST quoted)
    string(APPEND text "\nIts copyright file, ${copyright}, is the one quoted above.\n")
  elseif(EXISTS "${copyright}")
    list(APPEND quoted "${shared}")
    file(READ "${copyright}" copyright_text)
    string(APPEND text "\n--- ${copyright}\n\n${copyright_text}")
  else()
    string(APPEND text "(the package has no ${copyright})\n")
  endif()
endforeach()

if(lgpl_c_library)
  string(APPEND text "

== Relinking

The GNU C Library, linked in statically above, is under the GNU Lesser General
Public License. simple_calculator's complete source and the commands that
build it are public: its RELEASING.md says how to build the program linked
dynamically, against the C library installed on the system
(-DSIMPLE_CALCULATOR_LINK_STATIC=OFF), or linked again with another one.
")
endif()
file(WRITE "${OUTPUT}" "${text}")
