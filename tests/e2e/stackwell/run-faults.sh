#!/usr/bin/env bash
# Faults injected into whole runs on a private session bus (run under dbus-run-session):
#   the host killed at a random moment of a stack build, and while a selection page waits: the
#   wizard answers within ten seconds (a second or two unloaded, the rest room for sanitizer
#   builds on busy machines), never hangs, and does not blame the shape for the lost host;
#   the wizard killed at a random moment of its build: the host goes on serving, without the
#   dead wizard's event registration.
# Usage: run-faults.sh STACKWELL DRAWVANE BUS_CHECK SAMPLE.dvg SCENARIO_DIR
set -uo pipefail
stackwell=$1 drawvane=$2 check=$3 sample=$4 scenarios=$5
work=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen DVN_NO_BROWSER=1 XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# A wizard that lost its host starts another when it finds one: this copy finds none, so every
# host of the run is one the script started and killed.
mkdir "$work/bin"
cp "$stackwell" "$work/bin/stackwell"
stackwell=$work/bin/stackwell
host=0 wizard=0
trap 'kill -9 "$host" "$wizard" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

failures=0 passed=0
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

start_host() {
  cp "$sample" "$work/drawing.dvg"
  "$drawvane" --headless "$work/drawing.dvg" >"$work/host.log" 2>&1 &
  host=$!
  for _ in $(seq 100); do
    "$check" ready 2>/dev/null && return 0
    sleep 0.1
  done
  echo "the host did not come up: $(tail -3 "$work/host.log")"
  exit 1
}

stop_host() {
  kill -9 "$host" 2>/dev/null
  wait "$host" 2>/dev/null
}

# Seconds, at random between $1 and $2 hundredths.
random_delay() {
  printf '0.%02d' $(($1 + RANDOM % ($2 - $1 + 1)))
}

# Waits up to ten seconds for the wizard to end; false when it is still running.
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
  # 0 when the build was over first, 3 when the script met what the lost host made the wizard
  # show; a signal is a crash.
  [ "$code" -eq 0 ] || [ "$code" -eq 3 ] || { echo "exit code $code"; return 1; }
}

# The host killed while the wizard builds a stack of fifty copies.
for round in 1 2 3 4 5 6; do
  start_host
  "$stackwell" --ui-script "$scenarios/stack-fifty.uis" >"$work/wizard.log" 2>&1 &
  wizard=$!
  sleep "$(random_delay 10 50)"
  stop_host
  if ! wizard_ends; then
    fail "host killed during build $round: $(tail -2 "$work/wizard.log")"
  elif grep -q "guarded formulas" "$work/wizard.log"; then
    # The lost host is no fault of the shape's.
    fail "host killed during build $round: $(grep -m1 "guarded formulas" "$work/wizard.log")"
  else
    passed=$((passed + 1))
  fi
done

# The host killed while the first selection page waits; then Finish is pressed.
start_host
"$stackwell" --ui-script "$scenarios/host-lost-while-selecting.uis" >"$work/wizard.log" 2>&1 &
wizard=$!
for _ in $(seq 50); do
  "$check" events 1 2>/dev/null && break
  sleep 0.1
done
sleep 0.5
stop_host
sleep 3
if wizard_ends; then passed=$((passed + 1)); else fail "host killed while selecting: $(tail -2 "$work/wizard.log")"; fi

# The wizard killed while it builds: the host serves on, without the wizard's registration.
start_host
for round in 1 2 3 4; do
  "$stackwell" --ui-script "$scenarios/stack-fifty.uis" >"$work/wizard.log" 2>&1 &
  wizard=$!
  sleep "$(random_delay 10 50)"
  kill -9 "$wizard"
  wait "$wizard" 2>/dev/null
  gone=1
  for _ in $(seq 50); do
    "$check" events 0 2>/dev/null && gone=0 && break
    sleep 0.1
  done
  if [ "$gone" -ne 0 ]; then
    fail "wizard killed during build $round: $("$check" events 0 2>&1)"
  elif ! "$check" ready; then
    fail "wizard killed during build $round: the host does not answer"
  else
    passed=$((passed + 1))
  fi
done
stop_host
echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
