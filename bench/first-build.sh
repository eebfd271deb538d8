#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The CPU time (user + system, children included) of the README's run
# command, a first configure and build of the program in a fresh folder, next
# to the same two commands on a one-file CMake project built in Release (a
# program that puts one line). The two run in pairs, in turn first; each
# pair's ratio is shown, then the median. A figure, not a gate: the machine's
# noise moves it. Usage: bench/first-build.sh [PAIRS] (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-5}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/one"
cat >"$scratch/one/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(one LANGUAGES CXX)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()
add_executable(one main.cpp)
CMAKE
printf '#include <cstdio>\nint main() { std::puts("2 <nil>"); }\n' >"$scratch/one/main.cpp"

# cpu <source> <build>: the seconds of CPU that configuring and building take.
cpu() {
  local TIMEFORMAT='%3U %3S' times
  rm -rf "$2"
  times=$({ time { cmake -S "$1" -B "$2" >/dev/null && cmake --build "$2" >/dev/null; }; } 2>&1)
  awk '{ printf "%.3f", $1 + $2 }' <<<"$times"
}

ratios=()
for ((i = 0; i < pairs; i++)); do
  if ((i % 2)); then
    one=$(cpu "$scratch/one" "$scratch/one-build")
    ours=$(cpu . "$scratch/build")
  else
    ours=$(cpu . "$scratch/build")
    one=$(cpu "$scratch/one" "$scratch/one-build")
  fi
  ratio=$(awk -v a="$ours" -v b="$one" 'BEGIN { printf "%.2f", a / b }')
  ratios+=("$ratio")
  echo "pair $((i + 1)): simple_calculator $ours s, one-file project $one s: ${ratio}x"
done
median=$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{ v[NR] = $1 } END {
  print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
echo "median: ${median}x the one-file project's CPU"
