#!/usr/bin/env bash
# Runs the unpacked programs against the packaged sample on a private session bus, opens a help
# topic from the unpacked wizard and checks the first page of every help book.
# Usage (under dbus-run-session): run-unpacked.sh ROOT HELP_SOURCES MORE_INFO.uis
set -uo pipefail
unset DVN_HELP_DIR DVN_NO_BROWSER
root=$1 help_sources=$2 more_info=$3
bin=$root/usr/bin data=$root/usr/share/drawvane
work=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
cp "$data/samples/sample.dvg" "$work/drawing.dvg"
"$bin/drawvane" --headless "$work/drawing.dvg" >"$work/host.log" 2>&1 &
host=$!
trap 'kill "$host" 2>/dev/null; wait "$host" 2>/dev/null; rm -rf "$work"' EXIT

for _ in $(seq 100); do
  "$bin/dvnctl" documents >/dev/null 2>&1 && break
  sleep 0.1
done
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[[ $("$bin/dvnctl" documents 2>&1) == *drawing.dvg* ]] ||
  fail "the unpacked host does not serve the sample: $(tail -3 "$work/host.log")"
[ "$("$bin/dvnctl" get Bar Width 2>&1)" = "$("$bin/dvnctl" --file "$data/samples/sample.dvg" get Bar Width 2>&1)" ] ||
  fail "dvnctl reads another Bar width from the host than from the packaged sample"
gdbus introspect --session --dest org.drawvane.Drawvane --object-path /org/drawvane/Drawvane/documents |
  grep -q 'node 1' || fail "the unpacked host does not serve its objects to scripts"
[ -x "$data/examples/stretch-stack.sh" ] || fail "no example script"
# Headless, Qt names the page it cannot hand to a browser; the page must be the packaged one.
topic="$data/help/Dvn_SCG/topic-1.html"
timeout 30 "$bin/stackwell" --engine "$data/samples/sample.dvg" --ui-script "$more_info" \
  >"$work/stackwell.log" 2>&1 || fail "stackwell failed: $(tail -3 "$work/stackwell.log")"
grep -qF "file://$topic" "$work/stackwell.log" ||
  fail "the unpacked stackwell did not open $topic: $(tail -3 "$work/stackwell.log")"
for book in "$help_sources"/*/; do
  page="$data/help/$(basename "$book")/index.html"
  grep -qi "<html" "$page" 2>/dev/null || fail "no help page $page"
done
[ "$failures" -eq 0 ]
