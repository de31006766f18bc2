#!/usr/bin/env bash
# Runs Rowkeeper's table commands against a headless host on a private session bus: an exported
# table imports as nothing to change, an edited one applies exactly its edits to the saved
# stencil (to the edited master only, where masters share a row name), and a broken one is
# refused with its line and column and changes nothing; with --update-placed the shapes placed in
# an open drawing follow, unsaved.
# Usage (under dbus-run-session): run-table.sh ROWKEEPER DRAWVANE DVNCTL SAMPLE.dvs
set -uo pipefail
rowkeeper=$1 drawvane=$2 dvnctl=$3 sample=$4
work=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen DVN_NO_BROWSER=1 XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
host=
trap '[ -n "$host" ] && kill "$host" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/checks.sh"

start_host

stencil="$work/shapes.dvs" table="$work/props.csv"
cp "$sample" "$stencil"
chmod u+w "$stencil"
run() { timeout 60 "$rowkeeper" "$@" >"$work/out.log" 2>"$work/err.log"; }

if ! run --export "$stencil" "$table"; then
  fail export "$(cat "$work/err.log")"
elif ! run --import "$stencil" "$table" --dry-run || [ "$(cat "$work/out.log")" != "Nothing to change." ]; then
  fail unchanged "$(cat "$work/out.log" "$work/err.log")"
else
  passed=$((passed + 1))
fi

# Desk and Whiteboard share Width with values of their own: Desk's alone changes.
sed -i -e 's/^Lamp,Watts,Power,/Lamp,Watts,Wattage,/' -e 's/^\(Desk,Width,.*\),60\r$/\1,84\r/' "$table"
if ! run --import "$stencil" "$table" ||
    [ "$(cat "$work/out.log")" != $'change "Width" (Width): Desk\nchange "Wattage" (Watts): Lamp' ]; then
  fail edited "$(cat "$work/out.log" "$work/err.log")"
elif ! diff <(all_props "$sample" | sed -e $'s/^Lamp\tWatts\tPower\t/Lamp\tWatts\tWattage\t/' \
    -e $'s/^\\(Desk\tWidth\t.*\t\\)5 ft$/\\184/') <(all_props "$stencil") >"$work/edited.diff"; then
  fail edited "the saved stencil differs: $(head -5 "$work/edited.diff")"
elif "$dvnctl" documents | cut -f3 | grep -qxF "$stencil"; then
  fail edited "the stencil was left open in the host"
else
  passed=$((passed + 1))
fi

cp "$stencil" "$work/before.dvs"
printf 'Lamp,Watts,"Wattage,Number,0,x,,FALSE,FALSE,60\r\n' >>"$table"
if run --import "$stencil" "$table"; then
  fail broken "an unbalanced quote was accepted"
elif ! grep -q "line 31, column 3: a quote is not closed" "$work/err.log"; then
  fail broken "$(cat "$work/err.log")"
elif ! cmp -s "$stencil" "$work/before.dvs"; then
  fail broken "the stencil changed"
else
  passed=$((passed + 1))
fi

# With --update-placed the desks of a drawing open in the host follow the stencil, which the
# command opens itself; the drawing is left open with the update unsaved until dvnctl saves it.
drawing="$work/room.dvg"
placed() {
  "$dvnctl" new "$drawing" && "$dvnctl" open "$stencil" && "$dvnctl" open "$drawing" &&
    desk1=$("$dvnctl" drop Desk 2 2 --from "$stencil") &&
    desk2=$("$dvnctl" drop Desk 5 2 --from "$stencil") &&
    "$dvnctl" set "$desk1" Prop.Material '"Pine"' && "$dvnctl" save &&
    "$dvnctl" open "$stencil" && "$dvnctl" close && run --export "$stencil" "$table"
}
# expect WHAT EXPECTED ACTUAL
expect() {
  if [ "$2" = "$3" ]; then passed=$((passed + 1)); else fail "$1" "expected [$2], got [$3]"; fi
}
on_disk() { "$dvnctl" --file "$drawing" "$@" 2>/dev/null; }
if ! placed; then
  fail placed "the drawing could not be set up: $(cat "$work/err.log")"
else
  sed -i 's/^Desk,Material,Material,/Desk,Material,Top,/' "$table"
  run --import "$stencil" "$table" --update-placed || fail placed "$(cat "$work/err.log")"
  expect "the placed counts" $'change "Top" (Material): Desk\nDesk: 2 placed, 2 to change' \
    "$(cat "$work/out.log")"
  "$dvnctl" documents | cut -f3 | grep -qxF "$stencil" && fail placed "the stencil was left open"
  "$dvnctl" open "$drawing" || fail placed "the drawing is no longer open"
  for desk in "$desk1" "$desk2"; do
    expect "$desk in the host" '"Top"' "$("$dvnctl" formula "$desk" Prop.Material.Label)"
    expect "$desk on disk before saving" '"Material"' "$(on_disk formula "$desk" Prop.Material.Label)"
  done
  "$dvnctl" save || fail placed "the drawing could not be saved"
  expect "the saved label" '"Top"' "$(on_disk formula "$desk2" Prop.Material.Label)"
  expect "the user's material" '"Pine"' "$(on_disk formula "$desk1" Prop.Material)"
fi

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
