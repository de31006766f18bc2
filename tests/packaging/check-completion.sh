#!/usr/bin/env bash
# The unpacked bash completion of dvnctl offers its commands, its options and the add-ons, and
# it and the manual page know every command dvnctl --help lists.
# Usage: check-completion.sh ROOT
set -uo pipefail
source /usr/share/bash-completion/bash_completion
source "$1/usr/share/bash-completion/completions/dvnctl"
failures=0

# offers "WORDS..." EXPECTED: completing the last word offers EXPECTED.
offers() {
  local expected=${*: -1}
  COMP_WORDS=("${@:1:$#-1}")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _dvnctl
  if [[ " ${COMPREPLY[*]} " != *" $expected "* ]]; then
    echo "FAIL: '${COMP_WORDS[*]}' offers '${COMPREPLY[*]}', not $expected"
    failures=$((failures + 1))
  fi
}

offers dvnctl sh shapes
offers dvnctl --f --file
offers dvnctl --file drawing.dvg re resize
offers dvnctl launch st stackwell
offers dvnctl set Bar Width 1 --f --force
offers dvnctl render out.svg --p --page
manual=$(zcat "$1/usr/share/man/man1/dvnctl.1.gz")
commands=$("$1/usr/bin/dvnctl" --help | sed -n '/^commands:/,/^[^ c]/p' | awk '/^  [a-z]/ { print $1 }')
[ -n "$commands" ] || { echo "FAIL: dvnctl --help lists no commands"; failures=$((failures + 1)); }
for command in $commands new; do
  offers dvnctl "${command:0:2}" "$command"
  grep -qE "^\.BI? \"?$command( |\"|$)|^\.BR \"?$command( |\"|$)" <<<"$manual" ||
    { echo "FAIL: the manual page does not describe $command"; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ]
