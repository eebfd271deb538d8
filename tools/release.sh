#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Gathers a release's archives into DIR and lists them in DIR/SHA256SUMS, in
# the format `sha256sum --check` reads.
# Usage: tools/release.sh DIR ARCHIVE...
set -euo pipefail
dir=$1
shift
mkdir -p "$dir"
cp "$@" "$dir/"
cd "$dir"
for archive in "$@"; do basename "$archive"; done | LC_ALL=C sort | xargs sha256sum >SHA256SUMS
cat SHA256SUMS
