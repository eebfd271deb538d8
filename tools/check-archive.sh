#!/usr/bin/env bash
# Unpacks a release archive and fails unless it holds exactly the README and
# the stripped program under bin/, in one top directory named after the
# archive, and the program run from there writes the 35 bytes and exits 0.
# Usage: tools/check-archive.sh ARCHIVE [LAUNCHER...]   (LAUNCHER: e.g. wine64)
set -euo pipefail
archive=$(realpath "$1")
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

name=$(basename "$archive")
name=${name%.tar.gz}
name=${name%.zip}
program=bin/simple_calculator
if [[ $archive == *.zip ]]; then program+=.exe; fi

(cd "$work" && cmake -E tar xf "$archive")
contents=$(cd "$work" && find . -type f | sort)
expected=$(printf './%s/%s\n' "$name" README.md "$name" "$program" | sort)
if [[ $contents != "$expected" ]]; then
  printf '%s holds:\n%s\nexpected:\n%s\n' "$archive" "$contents" "$expected" >&2
  exit 1
fi
if ! objdump -t "$work/$name/$program" 2>&1 | grep -q 'no symbols'; then
  echo "$archive: $program is not stripped" >&2
  exit 1
fi

status=0
"$@" "$work/$name/$program" >"$work/out" || status=$?
if [[ $status != 0 ]] || ! printf '2 <nil>\n0 division by zero\n2 <nil>\n' | cmp -s - "$work/out"; then
  echo "$archive: $program exited $status and wrote:" >&2
  od -c "$work/out" >&2
  exit 1
fi
echo "$archive: $(wc -c <"$archive") bytes; $program writes the 35 bytes"
