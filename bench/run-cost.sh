#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The cost of a whole run of the released program, in instructions counted by
# callgrind, next to its floor: a C program built the same way (static-pie,
# hardened) that makes the same writes and nothing else. Both run in this
# shell's environment, then in an empty one, since the C library's start-up
# reads the environment. Fails if the program passes 1.25 times the floor in
# either. Without valgrind it exits 77, which CTest counts as skipped, or
# fails where SIMPLE_CALCULATOR_REQUIRE_TOOLS is set.
# Usage: bench/run-cost.sh PROGRAM FLOOR
set -euo pipefail
program=$1 floor=$2
if ! valgrind=$(command -v valgrind); then
  echo "run-cost: valgrind not found" >&2
  exit "$([[ -n ${SIMPLE_CALCULATOR_REQUIRE_TOOLS:-} ]] && echo 1 || echo 77)"
fi

# instructions PROGRAM ENV...: what callgrind counts of a run of PROGRAM under env ENV...
instructions() {
  env "${@:2}" "$valgrind" --tool=callgrind --callgrind-out-file=/dev/null "$1" \
    2>&1 >/dev/null | sed -n 's/.*Collected : //p'
}
over=0
for environment in "this environment" "an empty environment"; do
  empty=()
  [[ $environment == "an empty environment" ]] && empty=(-i)
  least=$(instructions "$floor" "${empty[@]}")
  ours=$(instructions "$program" "${empty[@]}")
  ratio=$(awk -v a="$ours" -v b="$least" 'BEGIN { printf "%.2f", a / b }')
  verdict=ok
  if ((ours * 100 > least * 125)); then verdict=OVER over=1; fi
  echo "$environment: program $ours instructions, floor $least: ${ratio}x (at most 1.25x): $verdict"
done
exit "$over"
