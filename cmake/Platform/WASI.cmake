# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# WebAssembly System Interface: programs are .wasm modules, statically linked.
set(WASI 1)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
