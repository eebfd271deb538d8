# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# add_version_resource(<target>): compiles a Windows version resource (file
# and product version, product name, description) into the target, so that
# Windows shows them under the program's Properties.
enable_language(RC)

function(add_version_resource target)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
