#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Gathers a release's files into DIR and writes DIR/SHA256SUMS over all of
# them, in the format `sha256sum --check` reads. Where SIMPLE_CALCULATOR_SIGNING_KEY
# names a minisign secret key, it also writes DIR/SHA256SUMS.minisig, a
# detached signature of that list; without one, nothing is signed. The key
# never belongs in the repository.
# Usage: [SIMPLE_CALCULATOR_SIGNING_KEY=KEY] tools/release.sh DIR FILE...
set -euo pipefail
out=$1
shift
key=${SIMPLE_CALCULATOR_SIGNING_KEY:-}
if [[ $key ]]; then key=$(realpath "$key"); fi  # it is used from inside DIR
mkdir -p "$out"
for file in "$@"; do
  cp "$file" "$out/"
done
cd "$out"
rm -f SHA256SUMS SHA256SUMS.minisig
sums=$(mktemp)
find . -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort | xargs sha256sum >"$sums"
mv "$sums" SHA256SUMS
chmod 644 SHA256SUMS
if [[ $key ]]; then
  minisign -S -s "$key" -m SHA256SUMS -x SHA256SUMS.minisig \
    -t "simple_calculator release: SHA256SUMS" </dev/null
  echo "$out/SHA256SUMS: signed"
else
  echo "$out/SHA256SUMS: not signed (no SIMPLE_CALCULATOR_SIGNING_KEY)"
fi
