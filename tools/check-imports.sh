#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Lists what a program imports, one a line, and fails on each import that
# the extended regular expression matches in full (deny), or does not match
# (allow):
# - ELF: each undefined dynamic symbol, and each library's variable copied
#   into the program (a versioned symbol it defines: environ, stdin), without
#   its version (readelf);
# - PE: each DLL's functions as dll!Function, the DLL in lower case (objdump);
# - WebAssembly: each import as module!name (node).
# A program that imports nothing (an ELF program linked statically) cannot
# be judged: that exits 77, which CTest counts as skipped, or fails where
# SIMPLE_CALCULATOR_REQUIRE_TOOLS is set to a non-empty value.
# Usage: tools/check-imports.sh PROGRAM deny|allow ERE
set -euo pipefail
program=$1 rule=$2 pattern=$3
fail() { echo "check-imports: $*" >&2; exit 1; }
[[ -f $program ]] || fail "no $program"
case $(head -c 4 "$program" | od -An -c | tr -d ' ') in
  177ELF*)
    imports=$(readelf --dyn-syms -W "$program" | awk '$8 != "" && ($7 == "UND" || $8 ~ /@/) { sub(/@.*/, "", $8); print $8 }') ;;
  MZ*)
    objdump=$(command -v x86_64-w64-mingw32-objdump || command -v objdump)
    imports=$("$objdump" -p "$program" | tr -d '\r' | awk '
      /^[[:space:]]*DLL Name: / { dll = tolower($3); next }
      dll != "" && /^[[:space:]]*$/ { dll = ""; next }
      dll != "" && $1 ~ /^[0-9a-f]+$/ && $2 ~ /^[0-9]+$/ && NF == 3 { print dll "!" $3 }') ;;
  \\0asm*)
    imports=$(node -e '
      const { readFileSync } = require("node:fs");
      for (const i of WebAssembly.Module.imports(new WebAssembly.Module(readFileSync(process.argv[1]))))
        console.log(`${i.module}!${i.name}`);' "$program") ;;
  *) fail "$program: neither ELF, PE nor WebAssembly" ;;
esac
if [[ -z $imports ]]; then
  echo "check-imports: $program imports nothing (linked statically?): nothing to judge" >&2
  exit "$([[ -n ${SIMPLE_CALCULATOR_REQUIRE_TOOLS:-} ]] && echo 1 || echo 77)"
fi
case $rule in
  deny) offending=$(grep -Ex -- "$pattern" <<<"$imports" || true) ;;
  allow) offending=$(grep -Evx -- "$pattern" <<<"$imports" || true) ;;
  *) fail "the rule is deny or allow, not $rule" ;;
esac
if [[ -n $offending ]]; then
  fail "$program imports what it must not ($rule $pattern):" $offending
fi
echo "$program imports" $imports
