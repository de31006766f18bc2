# Shared by Rowkeeper's whole-program runs: counting results and looking at documents.
failures=0 passed=0

fail() { echo "FAIL $1: $2"; failures=$((failures + 1)); }

# all_props [FILE]: "master<TAB>row line" for every custom-property row of every master, of FILE
# or of the host's active document.
all_props() {
  local file=()
  [ $# -gt 0 ] && file=(--file "$1")
  "$dvnctl" "${file[@]}" masters | while IFS= read -r master; do
    "$dvnctl" "${file[@]}" props "$master" | sed "s/^/$master\t/"
  done
}

# cancelled_at PAGE SCRIPT: the script up to where PAGE first opens, then Cancel.
cancelled_at() {
  awk -v page="page $1" '{ print } $0 == page { print "click cmdCancel"; exit }' "$2"
}

# expect_edits NAME FILE: FILE holds the sample's rows, with Serial added to Desk, Chair and
# Bookshelf and Lamp's Watts removed, and nothing else changed.
expect_edits() {
  local name=$1 file=$2 actual expected added
  actual=$(all_props "$file") || { fail "$name" "dvnctl cannot read $file"; return; }
  expected=$(all_props "$sample" | grep -v $'^Lamp\tWatts\t')
  added=$(grep $'^[^\t]*\tSerial\t' <<<"$actual" | cut -f1 | sort | tr '\n' ' ')
  if [ "$added" != "Bookshelf Chair Desk " ]; then
    fail "$name" "Serial was added to: $added"
  elif ! diff <(echo "$expected") <(grep -v $'^[^\t]*\tSerial\t' <<<"$actual") >"$work/$name.diff"; then
    fail "$name" "other rows changed: $(head -5 "$work/$name.diff")"
  else
    passed=$((passed + 1))
  fi
}
