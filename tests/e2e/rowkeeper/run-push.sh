#!/usr/bin/env bash
# Rowkeeper updates the shapes placed from the masters it edits: a headless host on a private
# session bus holds the sample stencil and a drawing with two desks and a chair dropped from it,
# the first desk's width set by the user; after the run the drawing is saved with dvnctl and its
# shapes and its copy of Desk are checked.
# Usage (under dbus-run-session): run-push.sh ROWKEEPER DRAWVANE DVNCTL SAMPLE.dvs SCENARIO_DIR
set -uo pipefail
rowkeeper=$1 drawvane=$2 dvnctl=$3 sample=$4 scenarios=$5
work=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen DVN_NO_BROWSER=1
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
host=
trap '[ -n "$host" ] && kill "$host" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/checks.sh"
cd "$work" || exit 1
cp "$sample" shapes.dvs

start_host

"$dvnctl" new room.dvg && "$dvnctl" open shapes.dvs && "$dvnctl" open room.dvg || exit 1
desk1=$("$dvnctl" drop Desk 2 2 --from shapes.dvs) && desk2=$("$dvnctl" drop Desk 5 2 --from shapes.dvs) &&
  chair=$("$dvnctl" drop Chair 2 5 --from shapes.dvs) && "$dvnctl" set "$desk1" Prop.Width "3 ft" &&
  "$dvnctl" save || { echo "the drawing could not be set up"; exit 1; }
chair_before=$("$dvnctl" formula "$chair" Prop.Colour)

if ! timeout 60 "$rowkeeper" --ui-script "$scenarios/push.uis" >rowkeeper.log 2>&1; then
  echo "rowkeeper failed: $(tail -3 rowkeeper.log)"
  exit 1
fi

# expect WHAT EXPECTED ACTUAL
expect() {
  if [ "$2" = "$3" ]; then passed=$((passed + 1)); else fail "$1" "expected [$2], got [$3]"; fi
}
on_disk() { "$dvnctl" --file room.dvg "$@" 2>/dev/null; }

expect "the drawing on disk before saving" '"Oak"' "$(on_disk formula "$desk2" Prop.Material)"
"$dvnctl" open room.dvg && "$dvnctl" save || fail save "the drawing could not be saved"
for desk in "$desk1" "$desk2"; do
  expect "$desk label" '"Top width"' "$(on_disk formula "$desk" Prop.Width.Label)"
  expect "$desk new row" '"none"' "$(on_disk formula "$desk" Prop.Serial)"
  on_disk formula "$desk" Prop.Material >/dev/null && fail "$desk" "Material is still there"
  expect "$desk master" Desk "$(on_disk master "$desk")"
done
expect "the user's width" "3 ft" "$(on_disk formula "$desk1" Prop.Width)"
expect "the untouched width" "5 ft" "$(on_disk formula "$desk2" Prop.Width)"
expect "the chair" "$chair_before" "$(on_disk formula "$chair" Prop.Colour)"
"$dvnctl" open shapes.dvs || fail stencil "the stencil cannot be shown"
expect "the drawing's Desk as the stencil's" "$("$dvnctl" props Desk)" "$(on_disk props Desk)"
cmp -s "$sample" shapes.dvs || fail stencil "Rowkeeper saved the stencil"

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
