#!/usr/bin/env bash
# The analysis gates: clang-format, clang-tidy and cppcheck over the program,
# the tests and the benchmark. Exits non-zero on any finding.
# The Windows sources are checked too where the MinGW-w64 compiler is installed.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.hpp' '*.c')

echo "== clang-format"
clang-format --dry-run --Werror "${sources[@]}"

echo "== clang-tidy"
tidy() {  # build-dir files... ; each file is checked with that build's flags
  local build=$1
  shift
  printf '%s\n' "$@" |
    xargs -P "$(nproc)" -n 1 clang-tidy --quiet -p "$build" "${tidy_args[@]}" \
      2> >(grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2)
}
tidy_args=()
cmake --preset default >/dev/null
tidy build/default main.cpp tests/simple_calculator_test.cpp tests/alloc_counter.cpp \
  tests/process.cpp tests/process_posix.cpp tests/program_test.cpp tests/program_posix_test.cpp
cmake --preset bench >/dev/null
tidy build/bench bench/simple_calculator_bench.cpp
if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  # clang reads the MinGW-w64 C and C++ headers, but keeps its own built-ins.
  tidy_args=(--extra-arg=--target=x86_64-w64-mingw32)
  while read -r dir; do
    tidy_args+=("--extra-arg=-isystem$dir")
  done < <(x86_64-w64-mingw32-g++-posix -E -x c++ -v - </dev/null 2>&1 |
    sed -n '/^#include <...>/,/^End of search/{s/^ //p}' | grep -vE '/include(-fixed)?$')
  cmake --preset windows >/dev/null
  tidy build/windows main.cpp tests/process_windows.cpp tests/program_test.cpp
else
  echo "(no MinGW-w64 compiler: Windows sources not checked)"
fi

echo "== cppcheck"
cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr --quiet \
  --std=c++20 --language=c++ --library=googletest --library=posix --library=windows \
  -I . -I tests -DSIMPLE_CALCULATOR_PATH='""' -DSTRACE_PATH='""' \
  --suppress=ignoredReturnValue:tests/discarded_result.cpp \
  main.cpp tests/*.cpp bench/*.cpp
cppcheck --enable=warning,performance,portability --error-exitcode=1 --quiet --std=c11 bench/floor.c

echo "lint: clean"
