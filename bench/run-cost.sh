#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Whole-run cost of the Release program next to the floor, a minimal static C
# program that makes the same three writes: instructions (valgrind's
# callgrind), system calls (strace) and peak resident memory (GNU time).
# Both run side by side, first in this shell's environment, then in an empty
# one (the C library's start-up work grows with the environment).
# Exits non-zero when the program passes 1.10x the floor's instructions or
# makes more than two system calls beyond the floor's, in either environment;
# CI runs it. Peak memory is shown, not gated: it moves with the kernel.
# Usage: bench/run-cost.sh [PRESET]   (default: the default build; "pie" for
# the position-independent one, which is over by design)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

for tool in valgrind strace /usr/bin/time cc cmake; do
  command -v "$tool" >/dev/null ||
    { echo "run-cost.sh needs $tool (apt-get install valgrind strace time gcc cmake)" >&2; exit 1; }
done

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target simple_calculator >/dev/null
mkdir -p build/floor
cc -O2 -static -o build/floor/floor bench/floor.c

program=build/$preset/simple_calculator
floor=build/floor/floor
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT

instructions() {
  "${run[@]}" "$(command -v valgrind)" --tool=callgrind --callgrind-out-file=/dev/null "$1" \
    2>&1 >/dev/null | sed -n 's/.*Collected : //p'
}
syscalls() {
  "${run[@]}" "$(command -v strace)" -qq -o "$trace" "$1" >/dev/null
  wc -l <"$trace"
}
# Median of five runs, in KiB.
peak_kib() {
  for _ in 1 2 3 4 5; do "${run[@]}" /usr/bin/time -f %M "$1" 2>&1 >/dev/null; done |
    sort -n | sed -n 3p
}
over=0
verdict() { if (("$1")); then echo ok; else echo OVER; over=1; fi; }

report() {
  local fi pi fs ps fm pm
  read -r fi pi <<<"$(instructions "$floor") $(instructions "$program")"
  read -r fs ps <<<"$(syscalls "$floor") $(syscalls "$program")"
  read -r fm pm <<<"$(peak_kib "$floor") $(peak_kib "$program")"
  printf '%-20s %10s %10s %8s   %s\n' "$1" floor program ratio target
  local ratio
  ratio=$(awk -v a="$pi" -v b="$fi" 'BEGIN { printf "%.3f", a / b }')
  printf '%-20s %10d %10d %8s   %-9s ' instructions "$fi" "$pi" "$ratio" "<= 1.10"
  verdict "pi * 100 <= fi * 110"
  printf '%-20s %10d %10d %8s   %-9s ' "system calls" "$fs" "$ps" "+$((ps - fs))" "<= +2"
  verdict "ps <= fs + 2"
  printf '%-20s %10d %10d %8s\n' "peak memory (KiB)" "$fm" "$pm" "+$((pm - fm))"
}

run=(env)
report "this environment"
echo
run=(env -i)
report "empty environment"
exit "$over"
