#!/usr/bin/env bash
# A caller of another user is refused by the object tree; the host's own user is served.
# Needs root, to call as nobody. Usage (under dbus-run-session with any-user-bus.conf):
#   run-other-user.sh DRAWVANE
set -uo pipefail
drawvane=$1
[ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null || exit 77
work=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
"$drawvane" --headless >"$work/host.log" 2>&1 &
host=$!
trap 'kill "$host" 2>/dev/null; wait "$host" 2>/dev/null; rm -rf "$work"' EXIT
version() {
  "$@" gdbus call --session --dest org.drawvane.Drawvane --object-path /org/drawvane/Drawvane \
    --method org.drawvane.Application.Version 2>&1
}
for _ in $(seq 100); do
  [[ $(version) == "("* ]] && break
  sleep 0.1
done
failures=0
[[ $(version) == "("* ]] || { echo "FAIL: the host's own user is not served: $(version)"; failures=1; }
other=$(version setpriv --reuid=65534 --regid=65534 --clear-groups)
[[ $other == *"AccessDenied: The host serves its own user only"* ]] || { echo "FAIL: another user was served: $other"; failures=1; }
[ "$failures" -eq 0 ]
