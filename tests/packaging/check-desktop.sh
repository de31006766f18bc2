#!/usr/bin/env bash
# Validates the unpacked desktop entries, icons, AppStream data and MIME types: every program but
# the command line has an entry and an icon, and drawings and stencils open in drawvane.
# Usage: check-desktop.sh ROOT
set -uo pipefail
share=$1/usr/share
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for program in "$1"/usr/bin/*; do
  name=$(basename "$program")
  [ "$name" = dvnctl ] && continue
  id=org.drawvane.${name^}
  [ -f "$share/applications/$id.desktop" ] || fail "$name has no desktop entry"
  xmllint --noout "$share/icons/hicolor/scalable/apps/$id.svg" 2>/dev/null || fail "$name has no icon"
  grep -qx "Exec=$name.*" "$share/applications/$id.desktop" 2>/dev/null || fail "$id does not start $name"
done
desktop-file-validate --no-hints "$share"/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$share"/metainfo/*.xml >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.log")"

cp -r "$share/mime" "$work/mime"
update-mime-database "$work/mime" >"$work/mime.log" 2>&1 || fail "update-mime-database"
for pair in application/x-drawvane-drawing:dvg application/x-drawvane-stencil:dvs; do
  type=${pair%:*} extension=${pair#*:}
  grep -q ":$type:\*\.$extension$" "$work/mime/globs2" || fail "*.$extension is not $type"
  grep -q "^MimeType=.*$type;" "$share/applications/org.drawvane.Drawvane.desktop" ||
    fail "drawvane does not open $type"
done
grep -qx "Exec=drawvane %F" "$share/applications/org.drawvane.Drawvane.desktop" ||
  fail "the file manager cannot hand files to drawvane"
[ "$failures" -eq 0 ]
