#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# The README's Quick start as a newcomer meets it on a minimal Debian root:
# mmdebstrap's apt variant of SUITE (trixie by default), from the Debian
# archive this machine uses. The root's tarball is kept in the cache folder
# (SIMPLE_CALCULATOR_CACHE, else ~/.cache/simple_calculator), so a machine
# makes it once. In a private mount and PID namespace, with /proc, /dev (and
# /dev/pts), /sys and a /tmp of its own, a clone of this checkout's HEAD gets
# the README's apt-get lines, with --no-install-recommends, then its two
# commands; the first that fails fails the run. Needs root.
# Usage: tools/fresh-debian.sh WORK_DIR [SUITE]
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(realpath -m "$1")
suite=${2:-trixie}
cache=${SIMPLE_CALCULATOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/simple_calculator}
tarball=$cache/debian-$suite-apt.tar

if [[ ! -f $tarball ]]; then
  # apt's own list of the archives it uses, whichever files configure them.
  mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' |
    grep -m1 -E '/debian/$' || true)
  mkdir -p "$cache"
  mmdebstrap --variant=apt --format=tar --quiet "$suite" "$tarball.partial" "${mirror:-http://deb.debian.org/debian}"
  mv "$tarball.partial" "$tarball"
fi

root=$work/root
rm -rf "$root"
mkdir -p "$root"
tar -xf "$tarball" -C "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone --quiet --no-local . "$root/root/simple_calculator"
{
  echo 'export DEBIAN_FRONTEND=noninteractive'
  echo 'apt-get update -q'
  tools/readme-commands.sh install | sed 's/^apt-get install /apt-get install -y -q --no-install-recommends /'
  echo 'cd /root/simple_calculator'
  tools/readme-commands.sh run
  tools/readme-commands.sh test
} >"$root/quick-start.sh"
echo "== in a fresh Debian $suite root:"
sed 's/^/   /' "$root/quick-start.sh"

# The mounts live and die with the namespace.
unshare --mount --pid --fork --propagation private -- bash -euc '
  root=$1
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount --rbind /sys "$root/sys"
  mount -t tmpfs tmpfs "$root/tmp"
  exec chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/sh -eu /quick-start.sh' bash "$root"
rm -rf "$root"
