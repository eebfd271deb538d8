#!/bin/sh
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The Terminal cases of the program tests ($1) where no pseudo-terminal
# opens: in a user and mount namespace of their own, /dev/ptmx is /dev/null.
# They must skip and say why, and fail instead under
# SIMPLE_CALCULATOR_REQUIRE_TOOLS. Exits 77 where no such namespace is made.
set -u
required=${SIMPLE_CALCULATOR_REQUIRE_TOOLS:-}
unset SIMPLE_CALCULATOR_REQUIRE_TOOLS
hide='mount --bind /dev/null /dev/ptmx && exec "$@"'
namespace="unshare --user --map-root-user --mount"
if ! $namespace sh -c "$hide" sh true; then
  if [ -n "$required" ]; then
    echo "no user and mount namespace to hide /dev/ptmx in" >&2
    exit 1
  fi
  exit 77
fi
fail() {
  printf '%s\n%s\n' "$1" "$2" >&2
  exit 1
}
cases="--gtest_filter=*/Terminal"

out=$($namespace sh -c "$hide" sh "$1" "$cases" 2>&1) || fail "the cases failed:" "$out"
case $out in
  *"[  SKIPPED ] 2 tests"*"pseudo-terminal: "* | *"pseudo-terminal: "*"[  SKIPPED ] 2 tests"*) ;;
  *) fail "the two cases did not skip, saying why:" "$out" ;;
esac
out=$(SIMPLE_CALCULATOR_REQUIRE_TOOLS=1 $namespace sh -c "$hide" sh "$1" "$cases" 2>&1) &&
  fail "with the tools required, the cases passed:" "$out"
case $out in
  *"2 FAILED TESTS"*) ;;
  *) fail "with the tools required, the two cases did not fail:" "$out" ;;
esac
