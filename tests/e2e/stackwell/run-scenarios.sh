#!/usr/bin/env bash
# Runs Stackwell's UI scripts against the in-process host and checks the saved drawings.
# Usage: run-scenarios.sh STACKWELL DVNCTL SAMPLE.dvg SCENARIO_DIR DEMO.uis
set -uo pipefail
stackwell=$1 dvnctl=$2 sample=$3 scenarios=$4 demo=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen DVN_NO_BROWSER=1 XDG_CONFIG_HOME="$work/config"
failures=0 passed=0

fail() { echo "FAIL $1: $2"; failures=$((failures + 1)); }

script() { [ "$1" = stack-demo ] && echo "$demo" || echo "$scenarios/$1.uis"; }

# run NAME [stackwell switches...]: the scenario must play to its end and the program exit 0.
run() {
  local name=$1; shift
  if ! timeout 60 "$stackwell" --ui-script "$(script "$name")" "$@" >"$work/$name.log" 2>&1; then
    fail "$name" "stackwell failed: $(tail -3 "$work/$name.log")"
    return 1
  fi
}

shapes() { "$dvnctl" --file "$1" shapes; }

# The drawing is saved as it was opened: nothing was built.
unchanged() {
  local name=$1
  run "$name" --engine "$sample" --save-to "$work/$name.dvg" || return
  if ! diff <(shapes "$sample") <(shapes "$work/$name.dvg") >"$work/$name.diff"; then
    fail "$name" "the drawing changed: $(head -5 "$work/$name.diff")"
    return
  fi
  passed=$((passed + 1))
}

# One new group holds at least MIN shapes, and its CELL has VALUE when they are given.
built() {
  local name=$1 min=$2 cell=${3:-} value=${4:-}
  run "$name" --engine "$sample" --save-to "$work/$name.dvg" || return
  local before after group members
  before=$(shapes "$sample" | awk -F'\t' '$3 == "group"' | wc -l)
  after=$(shapes "$work/$name.dvg")
  group=$(awk -F'\t' '$3 == "group" && $4 == "-" {print $2}' <<<"$after" | tail -1)
  members=$(awk -F'\t' -v g="$group" '$4 == g' <<<"$after" | wc -l)
  if [ "$(awk -F'\t' '$3 == "group"' <<<"$after" | wc -l)" -le "$before" ] || [ "$members" -lt "$min" ]; then
    fail "$name" "no new group of $min shapes; shapes now:"$'\n'"$after"
    return
  fi
  if [ -n "$cell" ] && [ "$("$dvnctl" --file "$work/$name.dvg" get "$group" "$cell")" != "$value" ]; then
    fail "$name" "$group's $cell is not $value"
    return
  fi
  passed=$((passed + 1))
}

run no-host && passed=$((passed + 1))
for cancelled in cancel-welcome cancel-type cancel-stack-options cancel-extend-options \
    cancel-first-piece cancel-second-piece cancel-third-piece; do
  unchanged "$cancelled"
done
built stack-build 4 Prop.Spacing 0.1
built stack-demo 4 Prop.Spacing 0.1
built stack-refusals 3 Prop.Spacing 0
built extend-build 3 Prop.Left_Spacing 0.05

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
