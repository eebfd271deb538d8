#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Gathers a release's archives into DIR, lists them in DIR/SHA256SUMS, in the
# format `sha256sum --check` reads, and writes DIR/BUILDINFO: the commit and
# the Debian packages that built them, whose versions a rebuild must match to
# give the same bytes. With --build, it first builds and packages both
# archives as the release workflows do, without their tests (which those
# workflows run): what CI has reprotest build twice.
# Usage: tools/release.sh DIR ARCHIVE...
#        tools/release.sh --build DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ ${1:-} == --build ]]; then
  dir=$2
  cd "$root"
  for preset in release windows-release; do
    cmake --preset "$preset" -DSIMPLE_CALCULATOR_BUILD_TESTS=OFF >/dev/null
    cmake --build --preset "$preset" --target simple_calculator >/dev/null
    cpack --preset "$preset" >/dev/null
  done
  set -- "$dir" build/release/simple_calculator-*.tar.gz build/windows-release/simple_calculator-*.zip
fi
dir=$1
shift
mkdir -p "$dir"
cp "$@" "$dir/"
{
  echo "commit: $(git -C "$root" rev-parse HEAD 2>/dev/null || echo unknown)"
  echo "packages:"
  dpkg-query -W -f='  ${Package} ${Version}\n' cmake ninja-build g++-12 gcc-12 binutils \
    libc6-dev libstdc++-12-dev g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev 2>/dev/null || true
} >"$dir/BUILDINFO"
cd "$dir"
for archive in "$@"; do basename "$archive"; done | LC_ALL=C sort | xargs sha256sum >SHA256SUMS
cat SHA256SUMS
