#!/usr/bin/env bash
# Holds the finder of the docs' examples to a doc with one of each kind. The arguments are a pumo-drive, the build
# folder and pumo-pack's cache.
set -uo pipefail

drive=$1
build=$2
cache=$3
examples=$(dirname "$0")/examples.sh
doc=tests/docs/examples_fixture.md
failed=0
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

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

expect "the examples that a test holds" "$(printf "$doc:%s\n" 21 27 34 42 46 50 58 65 71)" "$("$examples" holds "$doc")"

expect "the fences that are not as they should be" "$doc:77: a fence of xml says what it holds: from FILE (an excerpt), \
in FILE (a fragment) or as FILE (a file)
$doc:81: a fence names its file by a path from the repository's root, without . or ..
$doc:85: a fence names what it holds, one of: play cpp xml rig
$doc:89: a fence of cpp says what it holds: from FILE (an excerpt), in FILE (a fragment) or as FILE (a file)
$doc:89: this fence is never closed
status 1" "$("$examples" check "$doc" 2>&1; echo "status $?")"

# A script that fails names the doc's line.
played=$("$examples" play "$drive" "$doc:16" 2>&1)
expect "the play script's status" 1 $?
[[ $played == *"$doc:18: expect level == 0"* ]] ||
  expect "the line of the play script's failure" "$doc:18: expect level == 0 ..." "$played"

expect "a line where no script opens" "$doc:21: no play script opens here" "$("$examples" play "$drive" "$doc:21" 2>&1)"

# Each example that a test holds, with its status and what it says: the content's are built at once, side by side.
for line in 21 27 34 42 46 50 58 65 71; do
  {
    "$examples" hold "$build" "$cache" "$doc:$line" >"$results/$line" 2>&1
    echo "status $?" >>"$results/$line"
  } &
done
wait

# What the example at LINE said, without the summary of the jobs that pumo-pack ran.
said() { grep -v '^pumo-pack: ran ' "$results/$1"; }

expect "an excerpt" "status 0" "$(said 21)"
expect "an excerpt that leaves lines out" "status 0" "$(said 27)"
expect "an excerpt that no longer stands" "$doc:36: in tests/docs/quoted.xml, line 5 is followed by another than: <third/>
status 1" "$(said 34)"
expect "a fragment" "status 0" "$(said 42)"
[[ $(said 46) == "$doc:47: error: "*english*$'\nstatus 1' ]] ||
  expect "a fragment that the build refuses" "$doc:47: error: ...english...
status 1" "$(said 46)"
expect "a file of its own" "status 0" "$(said 50)"
[[ $(said 58) == "$doc:61: error: nothing shows \"example.png\""*$'\nstatus 1' ]] ||
  expect "a file of its own that the build refuses" "$doc:61: error: nothing shows \"example.png\" ...
status 1" "$(said 58)"
expect "code that compiles" "status 0" "$(said 65)"
[[ $(said 71) == *"$doc:72:"*"error: "*kNothing*$'\nstatus 1' ]] ||
  expect "code that does not compile" "$doc:72:...: error: ...kNothing...
status 1" "$(said 71)"

exit $failed
