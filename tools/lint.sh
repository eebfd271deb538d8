#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The analysis gates: clang-format, clang-tidy and cppcheck over the program,
# the tests and the benchmark. Exits non-zero on any finding.
# The Windows and WASI sources are checked too where their toolchains are installed.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.hpp' '*.c')

echo "== clang-format"
clang-format --dry-run --Werror "${sources[@]}"

echo "== clang-tidy"
# Every translation unit of ours in a build's compile database, with that
# build's flags; discarded_result.cpp draws a warning on purpose.
tidy() {
  cmake --preset "$1" >/dev/null
  run-clang-tidy -quiet -p "build/$1" "^$PWD/(?!build/|tests/discarded_result\.cpp$)" \
    > >(grep -vE '^(Running clang-tidy|clang-tidy(-[0-9]+)? -)' || true) \
    2> >(grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2)
}
tidy default
tidy bench
if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  tidy windows-clang  # gives clang-tidy the MinGW-w64 flags and headers
else
  echo "(no MinGW-w64 compiler: Windows sources not checked)"
fi
if [[ -d /usr/include/wasm32-wasi ]]; then
  tidy wasm32-wasi
else
  echo "(no wasi-libc: WASI sources not checked)"
fi

echo "== cppcheck"
cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr --quiet \
  --std=c++20 --language=c++ --library=googletest --library=posix --library=windows \
  -I src -I include -I tests/alloc_counter -I tests/end_to_end --suppress=ignoredReturnValue:tests/discarded_result.cpp \
  src/*.cpp tests/*.cpp tests/alloc_counter/*.cpp tests/end_to_end/*.cpp tests/build_checks/consumer/*.cpp bench/*.cpp
cppcheck --enable=warning,performance,portability --error-exitcode=1 --quiet --std=c11 bench/floor.c

echo "lint: clean"
