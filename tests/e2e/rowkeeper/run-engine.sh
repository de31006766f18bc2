#!/usr/bin/env bash
# Runs Rowkeeper against the in-process host with the sample drawing open, on the active
# drawing, and checks the drawing it saves.
# Usage: run-engine.sh ROWKEEPER DVNCTL SAMPLE.dvg SCENARIO_DIR
set -uo pipefail
rowkeeper=$1 dvnctl=$2 sample=$3 scenarios=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen DVN_NO_BROWSER=1 XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

if ! timeout 60 "$rowkeeper" --engine "$sample" --save-to "$work/saved.dvg" \
    --ui-script "$scenarios/active-drawing.uis" >"$work/rowkeeper.log" 2>&1; then
  echo "FAIL active-drawing: rowkeeper failed: $(tail -3 "$work/rowkeeper.log")"
  exit 1
fi
rows=$("$dvnctl" --file "$work/saved.dvg" props Crate | cut -f1 | tr '\n' ' ')
if [ "$rows" != "Weight Serial " ]; then
  echo "FAIL active-drawing: Crate's rows are $rows"
  exit 1
fi
echo "1 passed, 0 failed"
