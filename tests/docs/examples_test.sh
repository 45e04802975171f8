#!/usr/bin/env bash
# Holds the finder of the docs' examples to a doc with one of each kind. The argument is a pumo-drive.
set -uo pipefail

drive=$1
examples=$(dirname "$0")/examples.sh
doc=tests/docs/examples_fixture.md
failed=0

# NAME, what is expected, and what came.
expect() {
  [[ $2 == "$3" ]] && return
  printf 'FAILED: %s\nexpected:\n%s\nbut got:\n%s\n' "$1" "$2" "$3"
  failed=1
}

expect "the commands, each at its first line" "$(printf '%s\t%s\n' \
  "$doc:5" "scripts/build fuzz" \
  "$doc:6" "LSAN_OPTIONS=suppressions=scripts/lsan.supp build/fuzz/pumo-fuzz --save build/corpus/save" \
  "$doc:9" "scripts/screenshots" \
  "$doc:9" "PUMO_VERBOSE=1 scripts/play" \
  "$doc:9" "build/release/pumo-drive --rules")" "$("$examples" commands "$doc")"

expect "the play scripts" "$doc:16" "$("$examples" plays "$doc")"

expect "the fences that are not as they should be" "$doc:25: a fence names what it holds, one of: play cpp xml rig
$doc:29: this fence is never closed
status 1" "$("$examples" check "$doc" 2>&1; echo "status $?")"

# A script that fails names the doc's line.
played=$("$examples" play "$drive" "$doc:16" 2>&1)
expect "the play script's status" 1 $?
[[ $played == *"$doc:18: expect level == 0"* ]] ||
  expect "the line of the play script's failure" "$doc:18: expect level == 0 ..." "$played"

expect "a line where no script opens" "$doc:21: no play script opens here" "$("$examples" play "$drive" "$doc:21" 2>&1)"

exit $failed
