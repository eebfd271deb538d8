#!/bin/sh
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Prints the README's Quick start commands, as written there, so that CI
# runs what a newcomer reads:
#   install  its apt-get lines, without sudo or comments
#   run      the command that builds and runs the program
#   test     the command that builds and runs every test
# Usage: tools/readme-commands.sh install|run|test [README]
set -eu
readme=${2:-$(dirname "$0")/../README.md}
# The first line of the first sh block after the paragraph that says $1.
first_command_after() {
  awk -v said="$1" '
    index($0, said) == 1 { found = 1; next }
    found && /^```sh$/ { getline; print; exit }' "$readme"
}
case ${1:-} in
  install) sed -n 's/^sudo \(apt-get install [^#]*[^# ]\) *\(#.*\)\{0,1\}$/\1/p' "$readme" ;;
  run) first_command_after "Build and run the program:" ;;
  test) first_command_after "Build and run every test:" ;;
  *)
    echo "usage: $0 install|run|test [README]" >&2
    exit 2
    ;;
esac
