#!/usr/bin/env bash
# Runs Rowkeeper's UI scripts against a headless host on a private session bus and checks the
# documents afterwards with dvnctl. Rowkeeper never saves: a finished run is saved with dvnctl.
# Usage (under dbus-run-session): run-bus.sh ROWKEEPER DRAWVANE DVNCTL SAMPLE.dvs SCENARIO_DIR
set -uo pipefail
rowkeeper=$1 drawvane=$2 dvnctl=$3 sample=$4 scenarios=$5
work=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen DVN_NO_BROWSER=1
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
host=
trap '[ -n "$host" ] && kill "$host" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/checks.sh"

# play NAME SCRIPT [read-only]: runs the script in a folder of its own holding shapes.dvs, a
# copy of the sample, with settings of its own; the script must play to its end and the program
# exit 0.
play() {
  local name=$1 script=$2
  dir="$work/$name"
  mkdir -p "$dir"
  cp "$sample" "$dir/shapes.dvs"
  [ "${3:-}" = read-only ] && chmod a-w "$dir/shapes.dvs"
  if ! (cd "$dir" && XDG_CONFIG_HOME="$dir/config" timeout 60 "$rowkeeper" --ui-script "$script" \
      >"$dir/rowkeeper.log" 2>&1); then
    fail "$name" "rowkeeper failed: $(tail -3 "$dir/rowkeeper.log")"
    return 1
  fi
}

# Without a host Rowkeeper asks before starting one; Cancel ends it.
play no-host "$scenarios/no-host.uis" && passed=$((passed + 1))

start_host

# The host's document of this scenario is open unchanged: its rows are the sample's and it
# closes without unsaved changes.
open_unchanged() {
  local name=$1
  "$dvnctl" documents | cut -f3 | grep -qxF "$dir/shapes.dvs" || return 0
  if ! diff <(all_props "$sample") <(all_props) >"$dir/props.diff"; then
    fail "$name" "the open document changed: $(head -5 "$dir/props.diff")"
    return 1
  fi
  "$dvnctl" close || { fail "$name" "the open document has unsaved changes"; return 1; }
}

# Cancel on every page, the edits made before it included, changes no file and no document and
# saves no settings.
for page in frmLocateMasters frmLocateDoc frmMakeCopy frmSelectMasters frmEditProps frmPreview \
    frmShowPreview frmFinish; do
  name="cancel-$page"
  cancelled_at "$page" "$scenarios/edit-original.uis" >"$work/$name.uis"
  play "$name" "$work/$name.uis" || continue
  if ! cmp -s "$sample" "$dir/shapes.dvs"; then
    fail "$name" "the file changed"
  elif [ -e "$dir/config/drawvane/registry.json" ]; then
    fail "$name" "settings were saved"
  elif open_unchanged "$name"; then
    passed=$((passed + 1))
  fi
done

# The original edited and saved: three masters gain Serial, Lamp loses Watts; the settings
# remember the document by its full name.
if play edit-original "$scenarios/edit-original.uis"; then
  if ! "$dvnctl" save; then
    fail edit-original "the edited document could not be saved"
  elif ! grep -qF "\"$dir/shapes.dvs\"" "$dir/config/drawvane/registry.json"; then
    fail edit-original "the settings do not name $dir/shapes.dvs"
  else
    expect_edits edit-original "$dir/shapes.dvs"
  fi
fi

# A read-only original: Rowkeeper offers a copy, which is edited and saved elsewhere; the file
# stays as it was. Finish on the preview page applies at once.
if play read-only "$scenarios/read-only.uis" read-only; then
  if ! "$dvnctl" save "$dir/copy.dvs"; then
    fail read-only "the edited copy could not be saved"
  elif ! cmp -s "$sample" "$dir/shapes.dvs"; then
    fail read-only "the read-only file changed"
  else
    expect_edits read-only "$dir/copy.dvs"
  fi
fi

# The property dialogs: a Fixed List added, two labels edited, a row removed, an edit cancelled;
# the saved file, read anew, holds exactly those rows with every other value as it was.
if play dialogs "$scenarios/dialogs.uis"; then
  if "$dvnctl" save; then
    expect_dialog_edits dialogs "$dir/shapes.dvs"
  else
    fail dialogs "the edited document could not be saved"
  fi
fi

# Every control of the property dialog: five properties added to Lamp, two dialogs cancelled.
if play dialog-controls "$scenarios/dialog-controls.uis"; then
  if "$dvnctl" save; then
    expect_lamp_rows dialog-controls "$dir/shapes.dvs"
  else
    fail dialog-controls "the edited document could not be saved"
  fi
fi

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
