#!/usr/bin/env bash
# Runs Stackwell's stack demo and its extendable scenario against a headless host on a private
# session bus, and looks at the host's drawing after each. Usage (under dbus-run-session):
#   run-bus.sh STACKWELL DRAWVANE BUS_CHECK SAMPLE.dvg DEMO.uis SCENARIO_DIR
set -uo pipefail
stackwell=$1 drawvane=$2 check=$3 sample=$4 demo=$5 scenarios=$6
work=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen DVN_NO_BROWSER=1 XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
cp "$sample" "$work/drawing.dvg"
"$drawvane" --headless "$work/drawing.dvg" >"$work/host.log" 2>&1 &
host=$!
trap 'kill "$host" 2>/dev/null; wait "$host" 2>/dev/null; rm -rf "$work"' EXIT

for _ in $(seq 100); do
  "$check" ready 2>/dev/null && break
  sleep 0.1
done
if ! "$check" ready; then
  echo "the host did not come up: $(tail -3 "$work/host.log")"
  exit 1
fi

failures=0 passed=0
# play NAME SCRIPT CELL VALUE: the script runs to its end and leaves a group with CELL = VALUE.
play() {
  if ! timeout 60 "$stackwell" --ui-script "$2" >"$work/$1.log" 2>&1; then
    echo "FAIL $1: stackwell failed: $(tail -3 "$work/$1.log")"
    failures=$((failures + 1))
  elif ! "$check" group "$3" "$4"; then
    echo "FAIL $1: nothing was built"
    failures=$((failures + 1))
  else
    passed=$((passed + 1))
  fi
}

play stack-demo "$demo" Prop.Spacing 0.1
play extend-build "$scenarios/extend-build.uis" Prop.Left_Spacing 0.05
echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
