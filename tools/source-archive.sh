#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Writes DIR/simple_calculator-<version>-source.tar.gz: the files git tracks at
# a commit (HEAD by default), tests included, in one top directory of the same
# name. The same commit gives the same bytes: git stamps each file with the
# commit's time, and gzip -n stores no name or time of its own.
# Usage: tools/source-archive.sh DIR [COMMIT]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
commit=${2:-HEAD}
version=$(git show "$commit:CMakeLists.txt" |
  sed -n 's/^project(simple_calculator VERSION \([0-9.]*\).*/\1/p')
name=simple_calculator-$version-source
mkdir -p "$out"
git archive --format=tar --prefix="$name/" "$commit" | gzip -9n >"$out/$name.tar.gz"
echo "$out/$name.tar.gz"
