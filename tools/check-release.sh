#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Checks a release archive as a user gets it, and the released program's
# protections as built:
# - the archive unpacks to one folder that holds the program, LICENSE and
#   THIRD-PARTY-NOTICES, and its program writes tests/expected-output.txt
#   (the .exe under Wine, in a prefix of its own);
# - a Linux program (from the build, unstripped) is static-pie, with full
#   RELRO and a stack that is never executable, and its compile command holds
#   the hardening flags;
# - an .exe is a console program that imports only Windows' own DLLs
#   (tools/check-imports.sh).
# Usage: tools/check-release.sh ARCHIVE BUILD_DIR
set -euo pipefail
archive=$1 build=$2
root=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "check-release: $*" >&2; exit 1; }
[[ -f $archive ]] || fail "no $archive: make it first (cpack, the workflow's package step)"
archive=$(realpath "$archive")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

name=$(basename "$archive")
case $name in
  *.tar.gz) name=${name%.tar.gz} program=simple_calculator launcher=() ;;
  # Wine's debugger off, so that a crash ends the run with its code.
  *.zip) name=${name%.zip} program=simple_calculator.exe
    launcher=(env WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES=winedbg.exe=d
      setarch --addr-no-randomize /usr/lib/wine/wine64)
    trap 'WINEPREFIX="$work/wine" /usr/lib/wine/wineserver -k 2>/dev/null; rm -rf "$work"' EXIT ;;
  *) fail "$archive: neither .tar.gz nor .zip" ;;
esac
(cd "$work" && cmake -E tar xf "$archive") || fail "$archive does not unpack"
for file in "bin/$program" LICENSE THIRD-PARTY-NOTICES; do
  [[ -s $work/$name/$file ]] || fail "$archive holds no $name/$file"
done
"${launcher[@]}" "$work/$name/bin/$program" >"$work/out" 2>"$work/err" ||
  fail "$program from $archive exited $?: $(cat "$work/err")"
cmp "$root/tests/expected-output.txt" "$work/out" || fail "$program from $archive wrote other bytes"
echo "$archive: $(wc -c <"$archive") bytes, holds $program, LICENSE and THIRD-PARTY-NOTICES"

if [[ $program == *.exe ]]; then
  # A console program (subsystem 3) with imports Windows ships.
  exe=$build/$program
  headers=$(x86_64-w64-mingw32-objdump -p "$exe") || fail "objdump cannot read $exe"
  grep -Eq 'Subsystem[[:space:]]+0+3[[:space:]]+\(Windows CUI\)' <<<"$headers" ||
    fail "$exe is not a console program"
  "$root/tools/check-imports.sh" "$exe" allow '(kernel32|msvcrt|advapi32|ntdll)\.dll!.*' >/dev/null
  echo "$exe: a console program importing from Windows' own DLLs alone"
else
  # Its protections, as readelf and its compile command show them.
  program=$build/$program
  readelf -hW "$program" | grep -q 'Type: *DYN' || fail "$program is not position-independent"
  ! readelf -lW "$program" | grep -q INTERP || fail "$program is not static"
  readelf -lW "$program" | grep -q GNU_RELRO || fail "$program has no RELRO"
  readelf -dW "$program" | grep -q 'FLAGS.*BIND_NOW' || fail "$program binds late: no full RELRO"
  readelf -lW "$program" | grep GNU_STACK | grep -qv RWE || fail "$program has an executable stack"
  # The JSON string, its escapes (\" around a path with blanks) included.
  command=$(grep -Eo '"command": "([^"\\]|\\.)*src/main\.cpp([^"\\]|\\.)*"' "$build/compile_commands.json") ||
    fail "no compile command of src/main.cpp in $build/compile_commands.json"
  for flag in -D_FORTIFY_SOURCE=3 -fstack-protector-strong -fstack-clash-protection \
    -fcf-protection=full; do
    [[ $command == *" $flag "* ]] || fail "main.cpp is compiled without $flag"
  done
  echo "$program: static-pie, full RELRO, no executable stack, compiled hardened"
fi
