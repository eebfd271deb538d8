# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# CPack runs this after packing (CPACK_POST_BUILD_SCRIPTS): for each package,
# <package>.cdx.json beside it, a CycloneDX 1.6 bill of materials. The program
# is the main component, with its version, licence and hashes as packed; each
# runtime the linker took in is a component, with its Debian package's name,
# version, licence and purl, from the same link map as THIRD-PARTY-NOTICES.
# Nothing in it depends on when it was made but SOURCE_DATE_EPOCH, where it
# was set when configuring.
cmake_minimum_required(VERSION 3.25)
set(MAP "${CPACK_SIMPLE_CALCULATOR_MAP}")
set(BUILD_DIR "${CPACK_SIMPLE_CALCULATOR_BUILD_DIR}")
set(version "${CPACK_PACKAGE_VERSION}")
include(${CMAKE_CURRENT_LIST_DIR}/linked-runtimes.cmake)  # packages and their facts

# The licence of each runtime, by its Debian package and source package (the
# cross targets' C libraries come from cross-toolchain-base).
function(licence_of name source out)
  if(source MATCHES "^glibc" OR name MATCHES "^libc6-dev")
    set(${out} "LGPL-2.1-or-later" PARENT_SCOPE)
  elseif(source MATCHES "^gcc-")
    set(${out} "GPL-3.0-or-later WITH GCC-exception-3.1" PARENT_SCOPE)
  elseif(source STREQUAL "mingw-w64")
    set(${out} "ZPL-2.1" PARENT_SCOPE)
  elseif(source MATCHES "^llvm-toolchain")
    set(${out} "Apache-2.0 WITH LLVM-exception" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# A JSON string literal.
function(json_string value out)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

# The runtimes, sorted by package, each once.
set(runtimes "[]")
set(dependencies "[]")
set(index 0)
foreach(package IN LISTS packages)
  if(package STREQUAL "(no Debian package)")
    continue()
  endif()
  string(MAKE_C_IDENTIFIER "${package}" key)
  set(package_version ${version_${key}})
  set(source ${source_${key}})
  set(architecture ${architecture_${key}})
  string(REGEX REPLACE ":.*" "" name "${package}")
  string(REPLACE "+" "%2B" purl_name "${name}")
  string(REPLACE "+" "%2B" purl_version "${package_version}")
  string(REPLACE ":" "%3A" purl_version "${purl_version}")
  set(purl "pkg:deb/debian/${purl_name}@${purl_version}?arch=${architecture}")
  json_string("${name}" j_name)
  json_string("${package_version}" j_version)
  json_string("${purl}" j_purl)
  set(component "{\"type\":\"library\",\"bom-ref\":${j_purl},\"name\":${j_name},\"version\":${j_version},\"purl\":${j_purl}}")
  licence_of("${name}" "${source}" licence)
  if(licence)
    json_string("${licence}" j_licence)
    string(JSON component SET "${component}" licenses "[{\"expression\":${j_licence}}]")
  endif()
  string(JSON runtimes SET "${runtimes}" ${index} "${component}")
  string(JSON dependencies SET "${dependencies}" ${index} "${j_purl}")
  math(EXPR index "${index} + 1")
endforeach()

foreach(package_file IN LISTS CPACK_PACKAGE_FILES)
  # The program as the package holds it.
  set(unpacked "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/sbom")
  file(REMOVE_RECURSE "${unpacked}")
  file(MAKE_DIRECTORY "${unpacked}")
  if(package_file MATCHES "\\.deb$")
    execute_process(COMMAND dpkg-deb -x "${package_file}" "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(ARCHIVE_EXTRACT INPUT "${package_file}" DESTINATION "${unpacked}")
  endif()
  string(REPLACE "[" "[[]" unpacked_glob "${unpacked}")  # a bracket in the path matches itself
  file(GLOB_RECURSE program "${unpacked_glob}/*/bin/simple_calculator"
                            "${unpacked_glob}/*/bin/simple_calculator.exe")
  list(LENGTH program found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "${package_file}: no one program in it (${program})")
  endif()
  file(SHA256 "${program}" sha256)
  file(SHA512 "${program}" sha512)
  file(REMOVE_RECURSE "${unpacked}")

  # A name-based UUID: the same program in the same package gives the same one.
  get_filename_component(package_name "${package_file}" NAME)
  string(UUID serial NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8
         NAME "${package_name}:${sha256}" TYPE SHA1)
  set(main "{\"type\":\"application\",\"bom-ref\":\"simple_calculator\",\"name\":\"simple_calculator\",\"version\":\"${version}\",\"licenses\":[{\"license\":{\"id\":\"MIT\"}}],\"hashes\":[{\"alg\":\"SHA-256\",\"content\":\"${sha256}\"},{\"alg\":\"SHA-512\",\"content\":\"${sha512}\"}]}")
  json_string("the program as ${package_name} holds it" j_description)
  string(JSON main SET "${main}" description "${j_description}")
  set(metadata "{\"component\":${main}}")
  if(CPACK_SIMPLE_CALCULATOR_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_SIMPLE_CALCULATOR_EPOCH}")
    string(TIMESTAMP timestamp "%Y-%m-%dT%H:%M:%SZ" UTC)  # from SOURCE_DATE_EPOCH
    string(JSON metadata SET "${metadata}" timestamp "\"${timestamp}\"")
  endif()
  set(bom "{\"bomFormat\":\"CycloneDX\",\"specVersion\":\"1.6\",\"serialNumber\":\"urn:uuid:${serial}\",\"version\":1}")
  string(JSON bom SET "${bom}" metadata "${metadata}")
  string(JSON bom SET "${bom}" components "${runtimes}")
  string(JSON bom SET "${bom}" dependencies "[{\"ref\":\"simple_calculator\",\"dependsOn\":${dependencies}}]")
  # Beside the package where CPack puts it; CPACK_PACKAGE_FILES are still
  # in its staging directory.
  set(sbom "${CPACK_PACKAGE_DIRECTORY}/${package_name}.cdx.json")
  file(WRITE "${sbom}" "${bom}\n")
  message(STATUS "SBOM: ${sbom}")
endforeach()
