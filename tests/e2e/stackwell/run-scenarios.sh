#!/usr/bin/env bash
# Runs Stackwell's UI scripts against the in-process host and checks the saved drawings.
# Usage: run-scenarios.sh STACKWELL DVNCTL SAMPLE.dvg SCENARIO_DIR DEMO.uis
set -uo pipefail
stackwell=$1 dvnctl=$2 sample=$3 scenarios=$4 demo=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen DVN_NO_BROWSER=1 XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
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

# The last top-level group of a saved drawing.
last_group() { shapes "$1" | awk -F'\t' '$3 == "group" && $4 == "-" {print $2}' | tail -1; }

# member_cells FILE GROUP CELL: "name<TAB>value" of CELL for every member of GROUP.
member_cells() {
  shapes "$1" | awk -F'\t' -v g="$2" '$4 == g {print $2}' | while IFS= read -r member; do
    printf '%s\t%s\n' "$member" "$("$dvnctl" --file "$1" get "$member" "$3")"
  done
}

# count_near VALUE: how many lines' second field lie within 1e-6 of VALUE.
count_near() { awk -F'\t' -v v="$1" '{ d = $2 - v; if (d < 1e-6 && d > -1e-6) n++ } END { print n + 0 }'; }

# The demo's stack of four 1 in. bars with 0.1 in. spacing, stretched by the user to 2.5
# pitches, shows the base and two copies and parks the third copy at 0.001 in.
stretched_stack() {
  local file="$work/stack-demo.dvg" group
  group=$(last_group "$file")
  "$dvnctl" --file "$file" resize "$group" 2.75 0.5 || { fail stretched-stack "resize failed"; return; }
  local widths
  widths=$(member_cells "$file" "$group" Width)
  if [ "$(count_near 1 <<<"$widths")" -ne 3 ] || [ "$(count_near 0.001 <<<"$widths")" -ne 1 ]; then
    fail stretched-stack "member widths at 2.75 in.:"$'\n'"$widths"
    return
  fi
  passed=$((passed + 1))
}

# The three-piece shape widened to 8 in. keeps both 0.5 in. ends, puts the right end at the
# group's right edge and gives the middle the rest less both spacings (0.05 in. and 1 mm).
stretched_extend() {
  local file="$work/extend-build.dvg" group
  group=$(last_group "$file")
  "$dvnctl" --file "$file" resize "$group" 8 "$("$dvnctl" --file "$file" get "$group" Height)" ||
    { fail stretched-extend "resize failed"; return; }
  local widths pins middle
  widths=$(member_cells "$file" "$group" Width)
  pins=$(member_cells "$file" "$group" PinX)
  middle=$(awk 'BEGIN { printf "%.9f", 8 - 0.5 - 0.5 - 0.05 - 1 / 25.4 }')
  if [ "$(count_near 0.5 <<<"$widths")" -ne 2 ] || [ "$(count_near "$middle" <<<"$widths")" -ne 1 ] ||
      [ "$(count_near 8 <<<"$pins")" -ne 1 ]; then
    fail stretched-extend "widths and pins at 8 in.:"$'\n'"$widths"$'\n'"$pins"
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
built extend-build 3 Prop.Left_Spacing "0.05 in."
stretched_stack
stretched_extend

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
