#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Checks the release archives of the release and windows-release builds as a
# user gets them, and the released programs' protections as built:
# - each archive unpacks to one folder that holds the program, LICENSE and
#   THIRD-PARTY-NOTICES, and its program writes tests/expected-output.txt
#   (the .exe under Wine);
# - the Linux program (from the build, unstripped) is static-pie, with full
#   RELRO and a stack that is never executable, and its compile command holds
#   the hardening flags;
# - the .exe is a console program that imports only Windows' own DLLs.
# Usage: tools/check-release.sh LINUX_BUILD WINDOWS_BUILD
set -euo pipefail
linux=$1 windows=$2
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'WINEPREFIX="$work/wine" /usr/lib/wine/wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "check-release: $*" >&2; exit 1; }

# check_archive ARCHIVE PROGRAM [LAUNCHER...]
check_archive() {
  local archive=$1 program=$2 name
  shift 2
  name=$(basename "$archive")
  name=${name%.tar.gz}
  name=${name%.zip}
  (cd "$work" && cmake -E tar xf "$archive")
  for file in "bin/$program" LICENSE THIRD-PARTY-NOTICES; do
    [[ -s $work/$name/$file ]] || fail "$archive holds no $name/$file"
  done
  "$@" "$work/$name/bin/$program" >"$work/out" 2>"$work/err" || fail "$program from $archive exited $?"
  cmp "$root/tests/expected-output.txt" "$work/out" || fail "$program from $archive wrote other bytes"
  echo "$archive: $(wc -c <"$archive") bytes, holds $program, LICENSE and THIRD-PARTY-NOTICES"
}

check_archive "$(realpath "$linux"/simple_calculator-*-linux-x86_64.tar.gz)" simple_calculator
check_archive "$(realpath "$windows"/simple_calculator-*-windows-x86_64.zip)" simple_calculator.exe \
  env WINEPREFIX="$work/wine" WINEDEBUG=-all setarch --addr-no-randomize /usr/lib/wine/wine64

# The Linux program's protections, as readelf and its compile command show them.
program=$linux/simple_calculator
readelf -hW "$program" | grep -q 'Type: *DYN' || fail "$program is not position-independent"
! readelf -lW "$program" | grep -q INTERP || fail "$program is not static"
readelf -lW "$program" | grep -q GNU_RELRO || fail "$program has no RELRO"
readelf -dW "$program" | grep -q 'FLAGS.*BIND_NOW' || fail "$program binds late: no full RELRO"
readelf -lW "$program" | grep GNU_STACK | grep -qv RWE || fail "$program has an executable stack"
command=$(grep -o '"command": "[^"]*src/main\.cpp[^"]*"' "$linux/compile_commands.json")
for flag in -D_FORTIFY_SOURCE=3 -fstack-protector-strong -fstack-clash-protection \
  -fcf-protection=full; do
  [[ $command == *" $flag "* ]] || fail "main.cpp is compiled without $flag"
done
echo "$program: static-pie, full RELRO, no executable stack, compiled hardened"

# The .exe: a console program (subsystem 3) with imports Windows ships.
exe=$windows/simple_calculator.exe
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -Eq 'Subsystem[[:space:]]+0+3[[:space:]]+\(Windows CUI\)' <<<"$headers" ||
  fail "$exe is not a console program"
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr -d '\r')
for dll in $imports; do
  [[ ${dll,,} =~ ^(kernel32|msvcrt|advapi32|ntdll)\.dll$ ]] || fail "$exe imports $dll"
done
echo "$exe: a console program importing" $imports
