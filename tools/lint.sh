#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The analysis gates: clang-format, then clang-tidy on every translation unit
# of ours in the compile databases of the native build (with the benchmark),
# the Windows build and the WASI build, each with that build's flags. Exits
# non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== clang-format"
git ls-files -z '*.cpp' '*.hpp' '*.c' | xargs -0 clang-format --dry-run --Werror

echo "== clang-tidy"
# tidy PRESET [CONFIGURE-OPTION...]; the clang-tidy options come from $extra.
# tests/discarded_result.cpp draws a warning on purpose.
extra=()
tidy() {
  cmake --preset "$1" -B "build/lint-$1" "${@:2}" >/dev/null
  run-clang-tidy -quiet -p "build/lint-$1" "${extra[@]}" \
    "^$PWD/(?!build/|tests/discarded_result\.cpp$)" \
    > >(grep -vE '^(Running clang-tidy|clang-tidy(-[0-9]+)? -)' || true) \
    2> >(grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2)
}
tidy default -DSIMPLE_CALCULATOR_BUILD_BENCH=ON
# clang finds no libstdc++ in Debian's MinGW-w64 GCC ("12-posix"): its C++
# headers' folders, as that GCC lists them.
mapfile -t extra < <(x86_64-w64-mingw32-g++-posix -xc++ -E -v /dev/null 2>&1 |
  sed -n '/<...> search starts here:/,/End of search/s|^ \(/.*/include/c++.*\)|-extra-arg=-isystem\1|p')
tidy windows
extra=()
tidy wasm32-wasi
echo "lint: clean"
