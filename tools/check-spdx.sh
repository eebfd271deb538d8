#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails unless every tracked source file starts with its SPDX licence tag
# (after the #! line of a script). Documentation, JSON, the licence itself and
# the Debian files, whose formats have no comments, carry none.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
while IFS= read -r -d '' file; do
  head=$(head -n 2 "$file")
  if [[ $head == '#!'* ]]; then head=$(sed -n 2p "$file"); else head=$(head -n 1 "$file"); fi
  if [[ $head != *'SPDX-License-Identifier: MIT'* ]]; then
    echo "$file: no SPDX-License-Identifier on its first line" >&2
    status=1
  fi
done < <(git ls-files -z -- ':!:*.md' ':!:*.json' ':!:LICENSE' ':!:doc/debian/*')
if ((status == 0)); then echo "spdx: every source file is tagged"; fi
exit "$status"
