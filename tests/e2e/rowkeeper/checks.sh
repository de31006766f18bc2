# Shared by Rowkeeper's whole-program runs: counting results and looking at documents.
failures=0 passed=0

fail() { echo "FAIL $1: $2"; failures=$((failures + 1)); }

# start_host: a headless host in the background ($host), its log in $work/host.log; ends the run
# when it does not answer within ten seconds.
start_host() {
  "$drawvane" --headless >"$work/host.log" 2>&1 &
  host=$!
  for _ in $(seq 100); do
    "$dvnctl" documents >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "the host did not come up: $(tail -3 "$work/host.log")"
  exit 1
}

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

# expect_dialog_edits NAME FILE: the sample's rows with Finish on Desk, Chair and Bookshelf, the
# labels of Monitor's Diagonal, Printer's Price, Laptop's Cost and both masters' Width changed,
# values, units, formats and quotes as each master had them, and Chair without Swivel.
expect_dialog_edits() {
  local name=$1 file=$2 actual expected
  actual=$(all_props "$file" | sort) || { fail "$name" "dvnctl cannot read $file"; return; }
  expected=$({
    all_props "$sample" | grep -v $'^Chair\tSwivel\t' |
      sed -e $'s/^Monitor\tDiagonal\tDiagonal\t/Monitor\tDiagonal\tScreen size\t/' \
          -e $'s/^\\([A-Za-z]*\\)\tWidth\tWidth\t/\\1\tWidth\tTop width\t/' \
          -e $'s/^Printer\tPrice\tPrice\t/Printer\tPrice\tList price\t/' \
          -e $'s/^Laptop\tCost\tCost\t/Laptop\tCost\tCost price\t/'
    for master in Desk Chair Bookshelf; do printf '%s\tFinish\tFinish\t1\tOak;Pine\t"Pine"\n' "$master"; done
  } | sort)
  if ! diff <(echo "$expected") <(echo "$actual") >"$work/$name.diff"; then
    fail "$name" "rows differ (expected < > saved): $(head -8 "$work/$name.diff")"
  else
    passed=$((passed + 1))
  fi
}

# expect_lamp_rows NAME FILE: the sample's rows and Lamp's five new ones, values in their units.
expect_lamp_rows() {
  local name=$1 file=$2 actual expected
  actual=$(all_props "$file" | sort) || { fail "$name" "dvnctl cannot read $file"; return; }
  expected=$({
    all_props "$sample"
    printf 'Lamp\tLamp_height\tLamp height\t2\t0.00 u\t12 mm\n'
    printf 'Lamp\tBought\tBought\t5\tMMMM d, yyyy\t"3/4/97"\n'
    printf 'Lamp\tPrice_tag\tPrice tag\t7\t@\tCY(9.5,"GBP")\n'
    printf 'Lamp\tDimmable\tDimmable\t3\t\t0\n'
    printf "Lamp\\tBurn_time\\tBurn time\\t6\\t[h] 'eh.'\\t2 eh\\n"
  } | sort)
  if ! diff <(echo "$expected") <(echo "$actual") >"$work/$name.diff"; then
    fail "$name" "rows differ (expected < > saved): $(head -12 "$work/$name.diff")"
  else
    passed=$((passed + 1))
  fi
}
