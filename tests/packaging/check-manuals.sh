#!/usr/bin/env bash
# Every unpacked program has a manual page that man formats without a warning and that
# describes every option the program's --help names.
# Usage: check-manuals.sh ROOT
set -uo pipefail
root=$1
failures=0
for program in "$root"/usr/bin/*; do
  name=$(basename "$program")
  page=$(ls "$root/usr/share/man/man1/$name.1"* 2>/dev/null | head -1)
  if [ -z "$page" ]; then
    echo "FAIL: $name has no manual page"
    failures=$((failures + 1))
    continue
  fi
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ] || ! MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q "^NAME"; then
    echo "FAIL: $page: $warnings"
    failures=$((failures + 1))
  fi
  source=$(zcat -f "$page")
  for option in $(QT_QPA_PLATFORM=offscreen "$program" --help 2>&1 | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    if ! grep -qF -- "${option//-/\\-}" <<<"$source"; then
      echo "FAIL: the manual page of $name does not describe $option"
      failures=$((failures + 1))
    fi
  done
done
[ "$failures" -eq 0 ]
