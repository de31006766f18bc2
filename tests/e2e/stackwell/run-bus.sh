#!/usr/bin/env bash
# Runs Stackwell's demo script against a headless host on a private session bus, then checks the
# drawing the host saves. Usage (under dbus-run-session):
#   run-bus.sh STACKWELL DRAWVANE DVNCTL SAMPLE.dvg DEMO.uis
set -uo pipefail
stackwell=$1 drawvane=$2 dvnctl=$3 sample=$4 demo=$5
work=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen DVN_NO_BROWSER=1 XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
cp "$sample" "$work/drawing.dvg"
"$drawvane" --headless "$work/drawing.dvg" >"$work/host.log" 2>&1 &
host=$!
trap 'kill "$host" 2>/dev/null; wait "$host" 2>/dev/null; rm -rf "$work"' EXIT

for _ in $(seq 100); do
  "$dvnctl" documents >/dev/null 2>&1 && break
  sleep 0.1
done
if ! "$dvnctl" documents >/dev/null 2>&1; then
  echo "the host did not come up: $(tail -3 "$work/host.log")"
  exit 1
fi

if ! timeout 60 "$stackwell" --ui-script "$demo" >"$work/stackwell.log" 2>&1; then
  echo "stackwell failed: $(tail -3 "$work/stackwell.log")"
  exit 1
fi
"$dvnctl" save "$work/built.dvg" || exit 1
group=$("$dvnctl" --file "$work/built.dvg" shapes | awk -F'\t' '$3 == "group" && $4 == "-" {print $2}')
spacing=$("$dvnctl" --file "$work/built.dvg" get "$group" Prop.Spacing 2>/dev/null)
if [ -z "$group" ] || [ "$spacing" != 0.1 ]; then
  echo "no stack was built; shapes now:"
  "$dvnctl" --file "$work/built.dvg" shapes
  exit 1
fi
echo "1 passed, 0 failed"
