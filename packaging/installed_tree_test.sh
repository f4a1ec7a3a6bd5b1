#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# installed_tree_test.sh BUILD_DIR: `cmake --install` of the build into a scratch prefix,
# then what desktops, software centres and man read from it: every file there, the menu
# entries and the metainfo valid, each manual page without a warning, each icon of its
# size.
set -uo pipefail
build="$1"
# shellcheck source=../testing/shell_checks.sh
source "$(dirname "$0")/../testing/shell_checks.sh"
prefix="$scratch/prefix"
# The build's own list of what it installed is left as it was.
manifest="$build/install_manifest.txt"
[ -e "$manifest" ] && cp -p "$manifest" "$scratch/manifest"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  fail "cmake --install: $(cat "$scratch/install.log")"
rm -f "$manifest"
[ -e "$scratch/manifest" ] && cp -p "$scratch/manifest" "$manifest"

share="$prefix/share"
pages=(VARNOW VARTIP varno-start varno-install)
sizes=(16 22 24 32 48 64 128 256)
expected=(share/metainfo/invalid.varno.varnow.metainfo.xml share/doc/varno/copyright
  share/doc/varno/changelog.gz)
for page in "${pages[@]}"; do expected+=("share/man/man1/$page.1.gz"); done
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x$size/apps/varno.png"); done
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done

for entry in "$share"/applications/*.desktop; do
  desktop-file-validate "$entry" >"$scratch/out" 2>&1 || fail "$(basename "$entry"): $(cat "$scratch/out")"
done
# Infos may stay (the id's domain is one no registry knows); warnings and errors may not.
appstreamcli validate --pedantic --no-net --no-color \
  "$share/metainfo/invalid.varno.varnow.metainfo.xml" >"$scratch/out" 2>&1 ||
  fail "metainfo: $(cat "$scratch/out")"
grep -E '^[EW]:' "$scratch/out" && fail "metainfo warns"
# The metainfo's id names an installed menu entry, which names the program's window.
for program in varnow:VARNOW vartip:VARTIP; do
  entry="$share/applications/invalid.varno.${program%%:*}.desktop"
  grep -qx "StartupWMClass=${program##*:}" "$entry" || fail "$entry: no StartupWMClass=${program##*:}"
done

for page in "${pages[@]}"; do
  file="$share/man/man1/$page.1.gz"
  [ "$(gzip -l "$file" 2>/dev/null | wc -l)" -gt 1 ] || fail "$page.1.gz is no gzip file"
  zcat "$file" >"$scratch/$page.1"
  mandoc -Tlint "$scratch/$page.1" >"$scratch/out" 2>&1 || fail "$page.1: $(cat "$scratch/out")"
  [ ! -s "$scratch/out" ] || fail "$page.1: $(cat "$scratch/out")"
  groff -man -ww -z "$scratch/$page.1" >"$scratch/out" 2>&1
  [ ! -s "$scratch/out" ] || fail "$page.1 (groff): $(cat "$scratch/out")"
done

for size in "${sizes[@]}"; do
  file="$share/icons/hicolor/${size}x$size/apps/varno.png"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$file" 2>/dev/null |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "${width:-0}x${height:-0}" = "${size}x$size" ] || fail "icon ${size}x$size is ${width:-?}x${height:-?}"
done

finish
