#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Builds the program twice, from two copies of this checkout at different
# paths, into different build directories, a few seconds apart, for Release,
# Debug and Windows (MinGW-w64), and packs each: fails unless each pair of
# programs, and of the packages' bills of materials, is byte-identical.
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

# build SOURCE BUILD_DIR BUILD_TYPE [TOOLCHAIN]: configures and builds the
# program alone, and packs it.
build() {
  local toolchain=()
  if [[ ${4:--} != - ]]; then toolchain=(-DCMAKE_TOOLCHAIN_FILE="$1/$4"); fi
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE="$3" -DSIMPLE_CALCULATOR_BUILD_TESTS=OFF \
    "${toolchain[@]}" >/dev/null
  cmake --build "$2" --target simple_calculator >/dev/null
  (cd "$2" && cpack >/dev/null)
}

# same NAME FILE FILE: says whether the two are byte-identical.
same() {
  if cmp -s "$2" "$3"; then
    echo "$1: identical ($(sha256sum <"$2" | cut -c1-16))"
  else
    echo "$1: DIFFERENT"
    { cmp -l "$2" "$3" || true; } | head -3
    status=1
  fi
}

status=0
while read -r name type toolchain program; do
  build "$first" "$first/build" "$type" "$toolchain"
  sleep 2
  build "$second" "$work/elsewhere/out-$name" "$type" "$toolchain"
  same "$name" "$first/build/$program" "$work/elsewhere/out-$name/$program"
  sbom=$(cd "$first/build" && echo *.cdx.json)
  same "$name SBOM" "$first/build/$sbom" "$work/elsewhere/out-$name/$sbom"
  rm -rf "$first/build"
done <<'BUILDS'
release Release - simple_calculator
debug Debug - simple_calculator
windows Release cmake/toolchains/mingw-w64-x86_64.cmake simple_calculator.exe
BUILDS
exit "$status"
