#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# programs_test.sh VARNOW VARTIP VARNO_INSTALL VARNO_START: each command's --help,
# --version and refusals, the real programs started without any display, so that one
# that made its application object (let alone a window) would fail instead of answering.
# One case a line.
set -uo pipefail
declare -A path=([VARNOW]="$1" [VARTIP]="$2" [varno-install]="$3" [varno-start]="$4")
# shellcheck source=../../testing/shell_checks.sh
source "$(dirname "$0")/../../testing/shell_checks.sh"

# program | arguments | status | what standard output holds | what standard error holds
# ("-" for nothing at all)
cases=(
  "VARNOW|--help|0|Usage: VARNOW [options]|-"
  "VARNOW|-h|0|--version|-"
  "VARNOW|--version|0|VARNOW 3.0|-"
  "VARNOW|-platform offscreen --version|0|VARNOW 3.0|-"
  "VARNOW|--pool|2|-|Unknown option 'pool'"
  "VARNOW|somewhere|2|-|Usage: VARNOW [options]"
  "VARNOW|--help|0|--season <year>|-"
  "VARNOW|--season 2024|2|-|Option 'season' takes 1995 or 2025, not '2024'."
  "VARNOW|--season|2|-|Missing value after '--season'."
  "VARTIP|--help|0|Usage: VARTIP [options]|-"
  "VARTIP|--version|0|VARTIP 3.0|-"
  "VARTIP|-x|2|-|Usage: VARTIP [options]"
  "varno-install|--help|0|Usage: varno-install [options]|-"
  "varno-install|--version|0|varno-install 3.0|-"
  "varno-install|--medium /tmp|2|-|Unknown option 'medium'"
  "varno-start|--help|0|Usage: varno-start pool [POOL_DIR]|-"
  "varno-start|--version|0|varno-start 3.0|-"
  "varno-start|--pool x|2|-|Usage: varno-start pool [POOL_DIR]"
  "varno-start|pool a b|2|-|Usage: varno-start"
  "varno-start|--help|0|varno-start pool --season YEAR [POOL_DIR]|-"
  "varno-start|pool --season|2|-|Usage: varno-start"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r program arguments status out err <<<"$entry"
  # shellcheck disable=SC2086 # the arguments are split on purpose
  (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$scratch" \
    XDG_CONFIG_HOME="$scratch/config" timeout 20 "${path[$program]}" $arguments \
    >"$scratch/out" 2>"$scratch/err")
  got=$?
  name="$program $arguments"
  [ "$got" -eq "$status" ] || fail "$name: exited $got, not $status"
  for stream in out err; do
    want="${!stream}"
    if [ "$want" = - ]; then
      [ ! -s "$scratch/$stream" ] || fail "$name: std$stream not empty: $(cat "$scratch/$stream")"
    elif ! grep -qF -- "$want" "$scratch/$stream"; then
      fail "$name: std$stream lacks '$want': $(cat "$scratch/$stream")"
    fi
  done
done

# The launcher names the release its programs name.
launcher="$("${path[varno-start]}" --version)"
program="$(env -u DISPLAY "${path[VARNOW]}" --version)"
[ "${launcher#* }" = "${program#* }" ] || fail "varno-start says '$launcher', VARNOW '$program'"
# Nothing was made in the working folder or the settings folder.
[ -z "$(ls -A "$scratch" | grep -vx -e out -e err)" ] || fail "files made: $(ls -A "$scratch")"

finish
