#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Checks a release archive: it unpacks to one top directory named after the
# archive holding exactly what the build's archive-contents.txt lists (written
# by cmake/Packaging.cmake, the program first), the program is stripped, and
# run from there it writes the 35 bytes and exits 0.
# Usage: tools/check-archive.sh ARCHIVE [LAUNCHER...]
#   (LAUNCHER: wine64 for the .zip, qemu-<arch>-static for another processor)
set -euo pipefail
archive=$(realpath "$1")
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

name=$(basename "$archive")
name=${name%.tar.gz}
name=${name%.zip}
mapfile -t listed <"$(dirname "$archive")/archive-contents.txt"
program=${listed[0]}

(cd "$work" && cmake -E tar xf "$archive")
contents=$(cd "$work" && find . -type f | sort)
expected=$(for file in "${listed[@]}"; do echo "./$name/$file"; done | sort)
if [[ $contents != "$expected" ]]; then
  printf '%s holds:\n%s\nexpected:\n%s\n' "$archive" "$contents" "$expected" >&2
  exit 1
fi
# readelf reads an ELF program of any processor; objdump reads the .exe.
if [[ $program == *.exe ]]; then
  stripped() { objdump -t "$1" 2>&1 | grep -q 'no symbols'; }
else
  stripped() { ! readelf -SW "$1" | grep -q ' \.symtab '; }
fi
if ! stripped "$work/$name/$program"; then
  echo "$archive: $program is not stripped" >&2
  exit 1
fi

status=0
"$@" "$work/$name/$program" >"$work/out" || status=$?
if [[ $status != 0 ]] || ! cmp -s "$(dirname "$0")/../tests/expected-output.txt" "$work/out"; then
  echo "$archive: $program exited $status and wrote:" >&2
  od -c "$work/out" >&2
  exit 1
fi
echo "$archive: $(wc -c <"$archive") bytes; $program writes the 35 bytes"
