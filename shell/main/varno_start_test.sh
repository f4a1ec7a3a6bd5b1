#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# varno_start_test.sh VARNO_START: the launcher copied into a scratch prefix as it is
# installed, beside stand-in programs that note where they were started, and also given
# a build tree's program and season as scripts/run gives them; one case a line.
set -uo pipefail
launcher="$1"
# shellcheck source=../../testing/shell_checks.sh
source "$(dirname "$0")/../../testing/shell_checks.sh"

prefix="$scratch/prefix"
mkdir -p "$prefix/bin" "$prefix/share/varno"
cp "$launcher" "$prefix/bin/varno-start"
chmod +x "$prefix/bin/varno-start"
# A program that notes its name and working directory.
stand_in() {
  # shellcheck disable=SC2016 # $PWD and $STARTED are the stand-in's own, when it runs
  printf '#!/bin/sh\necho %s "$PWD" >"$STARTED"\n' "$2" >"$1"
  chmod +x "$1"
}
stand_in "$prefix/bin/VARNOW" VARNOW
stand_in "$prefix/bin/VARTIP" VARTIP
printf season >"$prefix/share/varno/NFLSCHED.DTW"
# What scripts/run hands over from the build tree instead.
mkdir -p "$scratch/build"
stand_in "$scratch/build/VARNOW" built
printf built >"$scratch/build/NFLSCHED.DTW"
unset VARNO_PROGRAM VARNO_SCHEDULE
# Always the copy under test, never a varno-start found on the PATH.
varno-start() { "$prefix/bin/varno-start" "$@"; }
ini_bytes="$(printf '[year]\r\nyear=1995\r\n' | od -An -c)"

# name | command, run from $caller | program and folder started | NFLSCHED.DTW there | INI
cases=(
  "new pool, relative folder|varno-start pool sub/pool|VARNOW $scratch/caller/sub/pool|season|1995"
  "default pool folder|varno-start pool|VARNOW $scratch/home/VARNOW|season|1995"
  "pool with a schedule|mkdir p && printf own >p/NFLSCHED.DTW && varno-start pool p|VARNOW $scratch/caller/p|own|none"
  "settings kept|mkdir -p \"\$XDG_CONFIG_HOME/VARNO\" && printf x >\"\$XDG_CONFIG_HOME/VARNO/VARNOW.INI\" && varno-start pool q|VARNOW $scratch/caller/q|season|x"
  "the build's program and season|VARNO_PROGRAM=\"$scratch/build/VARNOW\" VARNO_SCHEDULE=\"$scratch/build/NFLSCHED.DTW\" varno-start pool b|built $scratch/caller/b|built|1995"
  "default picks folder|varno-start picks|VARTIP $scratch/home/VARTIP|none|none"
  "relative picks folder|varno-start picks mine|VARTIP $scratch/caller/mine|none|none"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r case_name command expected schedule ini <<<"$entry"
  rm -rf "${scratch:?}/home" "$scratch/caller" "$scratch/started"
  mkdir -p "$scratch/home" "$scratch/caller"
  (cd "$scratch/caller" && export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/config" \
    STARTED="$scratch/started" && eval "$command") ||
    fail "exited $?"
  started="$(cat "$scratch/started" 2>/dev/null)"
  [ "$started" = "$expected" ] || fail "started '$started', not '$expected'"
  found="$(cat "${expected#* }/NFLSCHED.DTW" 2>/dev/null || echo none)"
  [ "$found" = "$schedule" ] || fail "NFLSCHED.DTW is '$found', not '$schedule'"
  written="$scratch/home/config/VARNO/VARNOW.INI"
  case "$ini" in
    none) [ ! -e "$written" ] || fail "VARNOW.INI written" ;;
    1995) [ "$(od -An -c <"$written")" = "$ini_bytes" ] || fail "VARNOW.INI is not year=1995" ;;
    *) [ "$(cat "$written")" = "$ini" ] || fail "VARNOW.INI changed" ;;
  esac
done

case_name="no such command"
varno-start play 2>/dev/null
[ $? -eq 2 ] || fail "not refused with status 2"

finish
