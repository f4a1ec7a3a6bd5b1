#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# varno_start_test.sh VARNO_START: the launcher copied into a scratch prefix as it is
# installed, beside stand-in programs that note where and with what they were started,
# and also given a build tree's program as scripts/run gives it; one case a line.
set -uo pipefail
launcher="$1"
# shellcheck source=../../testing/shell_checks.sh
source "$(dirname "$0")/../../testing/shell_checks.sh"

prefix="$scratch/prefix"
mkdir -p "$prefix/bin"
cp "$launcher" "$prefix/bin/varno-start"
chmod +x "$prefix/bin/varno-start"
# A program that notes its name, working directory and arguments.
stand_in() {
  # shellcheck disable=SC2016 # $PWD, $* and $STARTED are the stand-in's own, when it runs
  printf '#!/bin/sh\necho %s "$PWD" "$*" >"$STARTED"\n' "$2" >"$1"
  chmod +x "$1"
}
stand_in "$prefix/bin/VARNOW" VARNOW
stand_in "$prefix/bin/VARTIP" VARTIP
# What scripts/run hands over from the build tree instead.
mkdir -p "$scratch/build"
stand_in "$scratch/build/VARNOW" built
unset VARNO_PROGRAM
# Always the copy under test, never a varno-start found on the PATH.
varno-start() { "$prefix/bin/varno-start" "$@"; }

# name | command, run from $caller | program, folder and arguments started with
# The launcher writes nothing into the folder: a new pool's season is the program's
# question (or its --season), so the folder stays as it was until the program runs.
cases=(
  "new pool, relative folder|varno-start pool sub/pool|VARNOW $scratch/caller/sub/pool "
  "default pool folder|varno-start pool|VARNOW $scratch/home/VARNOW "
  "pool with a schedule|mkdir p && printf own >p/NFLSCHED.DTW && varno-start pool p|VARNOW $scratch/caller/p "
  "a shipped season|varno-start pool --season 2025 s|VARNOW $scratch/caller/s --season 2025"
  "a season in one word|varno-start pool --season=1995|VARNOW $scratch/home/VARNOW --season 1995"
  "the build's program|VARNO_PROGRAM=\"$scratch/build/VARNOW\" varno-start pool b|built $scratch/caller/b "
  "default picks folder|varno-start picks|VARTIP $scratch/home/VARTIP "
  "relative picks folder|varno-start picks mine|VARTIP $scratch/caller/mine "
)
for entry in "${cases[@]}"; do
  IFS='|' read -r case_name command expected <<<"$entry"
  rm -rf "${scratch:?}/home" "$scratch/caller" "$scratch/started"
  mkdir -p "$scratch/home" "$scratch/caller"
  (cd "$scratch/caller" && export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/config" \
    STARTED="$scratch/started" && eval "$command") ||
    fail "exited $?"
  started="$(cat "$scratch/started" 2>/dev/null)"
  [ "$started" = "$expected" ] || fail "started '$started', not '$expected'"
  folder="${expected#* }"
  folder="${folder%% *}"
  if [ "$case_name" = "pool with a schedule" ]; then
    [ "$(ls -A "$folder")" = NFLSCHED.DTW ] && [ "$(cat "$folder/NFLSCHED.DTW")" = own ] ||
      fail "the pool folder changed: $(ls -A "$folder")"
  else
    [ -d "$folder" ] && [ -z "$(ls -A "$folder")" ] || fail "folder missing or not empty"
  fi
  [ ! -e "$scratch/home/config" ] || fail "settings folder made"
done

for refused in "play" "pool --season" "pool --season 2025 a b" "pool a b" "picks --season 2025"; do
  case_name="refused: $refused"
  rm -f "$scratch/started"
  # shellcheck disable=SC2086 # the arguments are split on purpose
  (cd "$scratch/caller" && STARTED="$scratch/started" varno-start $refused 2>/dev/null)
  [ $? -eq 2 ] || fail "not refused with status 2"
  [ ! -e "$scratch/started" ] || fail "a program was started"
done

finish
