#!/usr/bin/env bash
# Runs Stackwell's stack demo and its extendable scenario against a headless host on a private
# session bus, and looks at the host's drawing after each. Usage (under dbus-run-session):
#   run-bus.sh STACKWELL DRAWVANE BUS_CHECK SAMPLE.dvg DEMO.uis SCENARIO_DIR DVNCTL
set -uo pipefail
stackwell=$1 drawvane=$2 check=$3 sample=$4 demo=$5 scenarios=$6 dvnctl=$7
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

# reconfigure: the demo's stack of 4 becomes a stack of 6 in place through the launch switches,
# and one undo brings the 4 back.
stack=$("$dvnctl" shapes | awk -F'\t' '$3 == "group" && $4 == "-" {print $2}' | tail -1)
members() { "$dvnctl" shapes | awk -F'\t' -v g="$stack" '$4 == g' | wc -l; }
cell() { "$dvnctl" get "$stack" "$1"; }
reconfigure() {
  local width4 pin4 height4
  width4=$(cell Width) pin4=$(cell PinX) height4=$(cell Height)
  if [ "$(members)" -ne 7 ]; then
    echo "FAIL reconfigure: the demo's stack $stack does not hold 4 shapes"
    return 1
  fi
  if ! timeout 60 "$stackwell" --ui-script "$scenarios/stack-reconfigure.uis" /drawvane=1 /doc=1 \
    /page=1 "/shape=$stack" /Plotsmith=Stack >"$work/reconfigure.log" 2>&1; then
    echo "FAIL reconfigure: stackwell failed: $(tail -3 "$work/reconfigure.log")"
    return 1
  fi
  if [ "$(members)" -ne 9 ] || [ "$(cell PinX)" != "$pin4" ] || [ "$(cell Height)" != "$height4" ] ||
    ! awk -v a="$(cell Width)" -v b="$width4" 'BEGIN { exit !(a - b * 1.5 < 1e-9 && b * 1.5 - a < 1e-9) }'; then
    echo "FAIL reconfigure: $stack is not a stack of 6 where the 4 were: $(members) members," \
      "width $(cell Width) (was $width4), pin $(cell PinX) (was $pin4)"
    return 1
  fi
  "$dvnctl" undo >/dev/null
  if [ "$(members)" -ne 7 ] || [ "$(cell Width)" != "$width4" ]; then
    echo "FAIL reconfigure: undo did not bring the stack of 4 back"
    return 1
  fi
}
if reconfigure; then passed=$((passed + 1)); else failures=$((failures + 1)); fi
play extend-build "$scenarios/extend-build.uis" Prop.Left_Spacing 0.05

# extend-reconfigure: the stretched three-piece shape gets a new left spacing and a tiled middle
# in place through the launch switches: the group keeps its place and length, the middle becomes
# 10 copies of its own 2 in. length of which one fits; one undo brings the stretched shape back.
extend=$("$dvnctl" shapes | awk -F'\t' '$3 == "group" && $4 == "-" {print $2}' | tail -1)
pieces() { "$dvnctl" shapes | awk -F'\t' -v g="$extend" '$4 == g' | wc -l; }
near() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a - b < 1e-6 && b - a < 1e-6) }'; }
extend_reconfigure() {
  local width pin stretched
  width=$("$dvnctl" get "$extend" Width) pin=$("$dvnctl" get "$extend" PinX)
  stretched=$("$dvnctl" get Middle Width)
  if [ "$(pieces)" -ne 3 ] || ! near "$stretched" "$(awk -v w="$width" 'BEGIN { print w - 1.05 - 1 / 25.4 }')"; then
    echo "FAIL extend-reconfigure: $extend is not the stretched shape built: $(pieces) pieces," \
      "middle $stretched wide"
    return 1
  fi
  if ! timeout 60 "$stackwell" --ui-script "$scenarios/extend-reconfigure.uis" /drawvane=1 /doc=1 \
    /page=1 "/shape=$extend" /Plotsmith=Extend-o >"$work/extend-reconfigure.log" 2>&1; then
    echo "FAIL extend-reconfigure: stackwell failed: $(tail -3 "$work/extend-reconfigure.log")"
    return 1
  fi
  if [ "$(pieces)" -ne 12 ] || ! near "$("$dvnctl" get Middle Width)" 2 ||
    ! near "$("$dvnctl" get Middle PinX)" 0.7 || ! near "$("$dvnctl" get "$extend" Width)" "$width" ||
    ! near "$("$dvnctl" get "$extend" PinX)" "$pin" || ! "$check" group Prop.Left_Spacing 0.2; then
    echo "FAIL extend-reconfigure: $extend has no tiled middle where the stretched one was:" \
      "$(pieces) pieces, middle $("$dvnctl" get Middle Width) wide at $("$dvnctl" get Middle PinX)," \
      "group $("$dvnctl" get "$extend" Width) wide at $("$dvnctl" get "$extend" PinX)"
    return 1
  fi
  "$dvnctl" undo >/dev/null
  if [ "$(pieces)" -ne 3 ] || [ "$("$dvnctl" get Middle Width)" != "$stretched" ] ||
    ! "$check" group Prop.Left_Spacing 0.05; then
    echo "FAIL extend-reconfigure: undo did not bring the stretched shape back"
    return 1
  fi
}
if extend_reconfigure; then passed=$((passed + 1)); else failures=$((failures + 1)); fi
echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
