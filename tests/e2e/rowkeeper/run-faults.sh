#!/usr/bin/env bash
# Faults injected into Rowkeeper's runs on a private session bus (run under dbus-run-session):
# the host killed at a random moment of a run that applies changes to the drawing it has open;
# Rowkeeper answers within ten seconds (a second or two unloaded, the rest room for sanitizer
# builds on busy machines) and never hangs; killed itself at a random moment, it leaves the host
# serving.
# Usage: run-faults.sh ROWKEEPER DRAWVANE DVNCTL SAMPLE.dvg SCENARIO_DIR
set -uo pipefail
rowkeeper=$1 drawvane=$2 dvnctl=$3 sample=$4 scenarios=$5
work=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen DVN_NO_BROWSER=1 XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# A wizard that lost its host starts another when it finds one: this copy finds none.
mkdir "$work/bin"
cp "$rowkeeper" "$work/bin/rowkeeper"
rowkeeper=$work/bin/rowkeeper
host=0 wizard=0
trap 'kill -9 "$host" "$wizard" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
failures=0 passed=0

start_host() {
  cp "$sample" "$work/drawing.dvg"
  "$drawvane" --headless "$work/drawing.dvg" >"$work/host.log" 2>&1 &
  host=$!
  for _ in $(seq 100); do
    "$dvnctl" documents >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "the host did not come up: $(tail -3 "$work/host.log")"
  exit 1
}

start_wizard() {
  (cd "$work" && exec "$rowkeeper" --ui-script "$scenarios/active-drawing.uis") \
    >"$work/wizard.log" 2>&1 &
  wizard=$!
  sleep "0.$(printf '%02d' $((10 + RANDOM % 41)))"
}

# Waits up to ten seconds for the wizard to end: 0 when it finished first, 3 when its script met
# what the lost host made it show. A signal is a crash; still running is a hang.
wizard_ends() {
  for _ in $(seq 100); do
    kill -0 "$wizard" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$wizard" 2>/dev/null; then
    kill -9 "$wizard"
    wait "$wizard" 2>/dev/null
    echo "still running after ten seconds"
    return 1
  fi
  wait "$wizard"
  local code=$?
  [ "$code" -eq 0 ] || [ "$code" -eq 3 ] || { echo "exit code $code"; return 1; }
}

for round in 1 2 3 4 5 6; do
  start_host
  start_wizard
  kill -9 "$host"
  wait "$host" 2>/dev/null
  if wizard_ends; then
    passed=$((passed + 1))
  else
    echo "FAIL host killed during run $round: $(tail -2 "$work/wizard.log")"
    failures=$((failures + 1))
  fi
done

start_host
for round in 1 2 3; do
  start_wizard
  kill -9 "$wizard"
  wait "$wizard" 2>/dev/null
  if "$dvnctl" documents >/dev/null; then
    passed=$((passed + 1))
  else
    echo "FAIL rowkeeper killed during run $round: the host does not answer"
    failures=$((failures + 1))
  fi
done
echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
