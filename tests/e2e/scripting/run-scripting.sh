#!/usr/bin/env bash
# Builds the demo's stack, serves it from a headless host and works on it through the session
# bus's object tree. Usage (under dbus-run-session):
#   run-scripting.sh DRAWVANE DVNCTL STACKWELL SAMPLES_DIR EXAMPLE_SCRIPT
set -uo pipefail
drawvane=$1 dvnctl=$2 stackwell=$3 samples=$4 example=$5
work=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen DVN_NO_BROWSER=1 XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
if ! "$stackwell" --engine "$samples/sample.dvg" --save-to "$work/stack.dvg" \
    --ui-script "$samples/stack-demo.uis" >"$work/stackwell.log" 2>&1; then
  echo "the stack was not built: $(tail -3 "$work/stackwell.log")"
  exit 1
fi
"$drawvane" --headless "$work/stack.dvg" >"$work/host.log" 2>&1 &
host=$!
trap 'kill "$host" 2>/dev/null; wait "$host" 2>/dev/null; rm -rf "$work"' EXIT
root=/org/drawvane/Drawvane
for _ in $(seq 100); do
  gdbus introspect --session --dest org.drawvane.Drawvane --object-path $root >/dev/null 2>&1 && break
  sleep 0.1
done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
call() {
  local path=$1 method=$2
  shift 2
  gdbus call --session --dest org.drawvane.Drawvane --object-path "$path" \
    --method "org.drawvane.$method" "$@" 2>&1
}

# The example lists the page and stretches the stack, as the host's own user would.
if ! bash "$example" >"$work/example.log" 2>&1; then
  fail "the example script failed: $(tail -3 "$work/example.log")"
fi
grep -qP '^1\tBar\tshape$' "$work/example.log" || fail "the example did not list Bar: $(cat "$work/example.log")"
group=$(awk -F'\t' '$3 == "group" { name = $2 } END { print name }' "$work/example.log")
widths=$("$dvnctl" shapes | awk -F'\t' -v g="$group" '$4 == g { print $2 }' |
  while IFS= read -r member; do "$dvnctl" get "$member" Width; done)
near() { awk -v v="$1" '{ d = $1 - v; if (d < 1e-6 && d > -1e-6) n++ } END { print n + 0 }'; }
if [ "$(near 1 <<<"$widths")" -ne 3 ] || [ "$(near 0.001 <<<"$widths")" -ne 1 ]; then
  fail "the stretched stack's members are not three bars and a parked copy: $widths"
fi

# Objects are introspectable at their paths; an object argument is a path.
page=$root/documents/1/pages/1
gdbus introspect --session --dest org.drawvane.Drawvane --object-path $root/documents/1/pages |
  grep -q 'node 1' || fail "the pages folder does not list page 1"
gdbus introspect --session --dest org.drawvane.Drawvane --object-path $page/shapes/1 |
  grep -q 'ResizeAsUser(in  d width' || fail "a shape does not show the Shape interface"
window=$(call $root Application.ActiveWindow | sed -E "s/^\(objectpath '(.*)',\)$/\1/")
call "$window" Window.Select "$page/shapes/2" 2 >/dev/null
[[ $(call "$window" Window.Selection) == *"$page/shapes/2'"* ]] ||
  fail "selecting a shape by its path: $(call "$window" Window.Selection)"
[[ $(call "$page/shapes/1/cells/Prop_2eNothing" Cell.Formula) == *Error.NotFound* ]] ||
  fail "a missing cell is not refused as NotFound"
[[ $(call $root/documents/9 Document.Name) == *UnknownObject* ]] || fail "documents/9 answered"
[[ $(call "$page/shapes/1" Shape.ResizeAsUser 1) == *InvalidArgs* ]] ||
  fail "a call with the wrong arguments was not refused"
[ "$failures" -eq 0 ]
