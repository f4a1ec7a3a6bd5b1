# SPDX-License-Identifier: MIT
# Sourced by the shell tests: a scratch folder removed at exit, `fail` to report a failed
# check (prefixed with $case_name when the test names its cases) and `finish` to end with
# the status that says whether any failed.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: ${case_name:+$case_name: }$*"
  failures=$((failures + 1))
}
finish() {
  [ "$failures" -eq 0 ] && echo "all checks passed"
  exit $((failures > 0))
}
