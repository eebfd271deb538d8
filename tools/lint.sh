#!/usr/bin/env bash
# The analysis gates: clang-format, clang-tidy and cppcheck over the program,
# the tests and the benchmark. Exits non-zero on any finding.
# The Windows and WASI sources are checked too where their toolchains are installed.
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
    xargs -P "$(nproc)" -n 1 clang-tidy --quiet -p "$build" \
      2> >(grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2)
}
cmake --preset default >/dev/null
tidy build/default main.cpp tests/simple_calculator_test.cpp tests/alloc_counter.cpp \
  tests/end_to_end/process.cpp tests/end_to_end/process_posix.cpp \
  tests/end_to_end/program_test.cpp tests/end_to_end/program_posix_test.cpp
cmake --preset bench >/dev/null
tidy build/bench bench/simple_calculator_bench.cpp
if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  # The clang build for Windows gives clang-tidy the MinGW-w64 flags and headers.
  cmake --preset windows-clang >/dev/null
  tidy build/windows-clang main.cpp tests/end_to_end/process_windows.cpp \
    tests/end_to_end/program_test.cpp
else
  echo "(no MinGW-w64 compiler: Windows sources not checked)"
fi
if [[ -d /usr/include/wasm32-wasi ]]; then
  cmake --preset wasm32-wasi >/dev/null
  tidy build/wasm32-wasi main.cpp tests/simple_calculator_test.cpp tests/alloc_counter.cpp
else
  echo "(no wasi-libc: WASI sources not checked)"
fi

echo "== cppcheck"
cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr --quiet \
  --std=c++20 --language=c++ --library=googletest --library=posix --library=windows \
  -I . -I tests -I tests/end_to_end --suppress=ignoredReturnValue:tests/discarded_result.cpp \
  main.cpp tests/*.cpp tests/end_to_end/*.cpp tests/build_checks/subproject/*.cpp bench/*.cpp
cppcheck --enable=warning,performance,portability --error-exitcode=1 --quiet --std=c11 bench/floor.c

echo "lint: clean"
