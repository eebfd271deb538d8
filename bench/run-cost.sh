#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The cost of a whole run of the released program, in instructions counted by
# callgrind, next to its floor: a C program built the same way (static-pie,
# hardened) that makes the same writes and nothing else. Both run in this
# shell's environment, then in an empty one, since the C library's start-up
# reads the environment. Fails if the program passes 1.25 times the floor in
# either. Needs valgrind, and the release preset's build (configured here if
# it is not).
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/release/CMakeCache.txt ]] || cmake --preset release >/dev/null
cmake --build build/release --target simple_calculator simple_calculator_floor >/dev/null

# instructions PROGRAM ENV...: what callgrind counts of a run of PROGRAM under env ENV...
instructions() {
  env "${@:2}" "$(command -v valgrind)" --tool=callgrind --callgrind-out-file=/dev/null "$1" \
    2>&1 >/dev/null | sed -n 's/.*Collected : //p'
}
over=0
for environment in "this environment" "an empty environment"; do
  empty=()
  [[ $environment == "an empty environment" ]] && empty=(-i)
  floor=$(instructions build/release/bench/simple_calculator_floor "${empty[@]}")
  ours=$(instructions build/release/simple_calculator "${empty[@]}")
  ratio=$(awk -v a="$ours" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')
  verdict=ok
  if ((ours * 100 > floor * 125)); then verdict=OVER over=1; fi
  echo "$environment: program $ours instructions, floor $floor: ${ratio}x (at most 1.25x): $verdict"
done
exit "$over"
