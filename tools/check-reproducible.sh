#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program twice, from two copies of this checkout at different
# paths, into different build directories, a few seconds apart, for Release,
# Debug and Windows (MinGW-w64), and fails unless each pair is byte-identical.
# The copies hold the tracked files as they are in the working tree.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
first=$work/a/simple_calculator
second=$work/another/checkout/of/simple_calculator-copy
for copy in "$first" "$second"; do
  mkdir -p "$copy"
  git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - | tar -xf - -C "$copy"
done

# build SOURCE BUILD_DIR BUILD_TYPE [TOOLCHAIN]: configures and builds the program alone.
build() {
  local toolchain=()
  if [[ ${4:--} != - ]]; then toolchain=(-DCMAKE_TOOLCHAIN_FILE="$1/$4"); fi
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE="$3" -DSIMPLE_CALCULATOR_BUILD_TESTS=OFF \
    "${toolchain[@]}" >/dev/null
  cmake --build "$2" --target simple_calculator >/dev/null
}

status=0
while read -r name type toolchain program; do
  build "$first" "$first/build" "$type" "$toolchain"
  sleep 2
  build "$second" "$work/elsewhere/out-$name" "$type" "$toolchain"
  one=$first/build/$program
  two=$work/elsewhere/out-$name/$program
  if cmp -s "$one" "$two"; then
    echo "$name: identical ($(sha256sum <"$one" | cut -c1-16))"
  else
    echo "$name: DIFFERENT"
    { cmp -l "$one" "$two" || true; } | head -3
    status=1
  fi
  rm -rf "$first/build"
done <<'BUILDS'
release Release - simple_calculator
debug Debug - simple_calculator
windows Release cmake/toolchains/mingw-w64-x86_64.cmake simple_calculator.exe
BUILDS
exit "$status"
