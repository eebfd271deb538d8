#!/bin/sh
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Prints what the README's Quick start says, as written there, so that CI
# runs what a newcomer reads:
#   install  its apt-get lines, without sudo or comments
#   run      the command that builds and runs the program
#   test     the command that builds and runs every test
#   output   the output block, the program's output as the README shows it
# Fails when it finds nothing to print.
# Usage: tools/readme-commands.sh install|run|test|output [README]
set -eu
readme=${2:-$(dirname "$0")/../README.md}
# The first line of the first sh block after the paragraph that says $1.
first_command_after() {
  awk -v said="$1" '
    index($0, said) == 1 { found = 1; next }
    found && /^```sh$/ { getline; print; exit }' "$readme"
}
case ${1:-} in
  install) found=$(sed -n 's/^sudo \(apt-get install [^#]*[^# ]\) *\(#.*\)\{0,1\}$/\1/p' "$readme") ;;
  run) found=$(first_command_after "Build and run the program:") ;;
  test) found=$(first_command_after "Build and run every test:") ;;
  output) found=$(awk '/^```text$/ { inside = 1; next } inside && /^```$/ { exit } inside' "$readme") ;;
  *)
    echo "usage: $0 install|run|test|output [README]" >&2
    exit 2
    ;;
esac
if [ -z "$found" ]; then
  echo "$0: no $1 in $readme" >&2
  exit 1
fi
printf '%s\n' "$found"
