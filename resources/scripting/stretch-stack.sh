#!/usr/bin/env bash
# Lists the shapes of Drawvane's active page, then stretches a stack to WIDTH inches: the stack
# shows as many copies of its base as fit. Talks to the running host over the session bus with
# gdbus (Debian package libglib2.0-bin).
# Usage: stretch-stack.sh [GROUP [WIDTH]]   GROUP defaults to the page's last group
set -euo pipefail
group=${1:-} width=${2:-2.75}
host=org.drawvane.Drawvane

# call PATH INTERFACE.METHOD [ARGUMENTS...]: the answer's first value, without gdbus's quoting.
call() {
  local path=$1 method=$2
  shift 2
  gdbus call --session --dest "$host" --object-path "$path" --method "org.drawvane.$method" "$@" |
    sed -E "s/^\((objectpath |@[a-z]+ )?'?//; s/'?,?\)$//"
}

page=$(call /org/drawvane/Drawvane Application.ActivePage)
[ "$page" != / ] || { echo "no page is active" >&2; exit 1; }
count=$(call "$page" Shapes.Count)
printf 'ID\tname\tkind\n'
for ((i = 1; i <= count; i++)); do
  shape=$(call "$page" Shapes.Item "$i")
  name=$(call "$shape" Shape.Name)
  kind=shape
  [ "$(call "$shape" Shape.IsGroup)" = true ] && kind=group && last_group=$name
  printf '%s\t%s\t%s\n' "$(call "$shape" Shape.ID)" "$name" "$kind"
done

group=${group:-${last_group:-}}
[ -n "$group" ] || { echo "the page has no group to stretch" >&2; exit 1; }
stack=$(call "$page" Shapes.ItemByName "$group")
height=$(call "$stack/cells/Height" Cell.ResultIU)
call "$stack" Shape.ResizeAsUser "$width" "$height" >/dev/null
echo "$group is now $(call "$stack/cells/Width" Cell.ResultStr 65) wide"
