#!/usr/bin/env bash
# Each program's --help prints its usage on standard output and succeeds; a wrong argument prints it on standard error
# and exits with 2. The argument is the folder that holds pumo, pumo-pack and pumo-drive.
set -euo pipefail

programs=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Without a display, a game that tried to open its window would fail in another way than it is asked to.
unset DISPLAY WAYLAND_DISPLAY
export XDG_DATA_HOME=$scratch
failures=0

fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}

# Runs the program with its arguments, and holds it to the exit status and to the stream that gets the usage.
expect_usage() {
  local status=$1 stream=$2 program=$3
  shift 3
  local ran=0
  "$programs/$program" "$@" >"$scratch/1" 2>"$scratch/2" || ran=$?
  local other=$((3 - stream))
  [[ $ran == "$status" ]] || fail "$program $*: the exit status is $ran"
  grep -q "^usage: $program " "$scratch/$stream" || fail "$program $*: no usage on the stream $stream"
  [[ ! -s $scratch/$other ]] || fail "$program $*: the stream $other has $(head -c 200 "$scratch/$other")"
}

# Each program with a wrong argument of its own.
for wrong in "pumo --sound-off" "pumo-pack --cahce" "pumo-drive --sede"; do
  read -r program argument <<<"$wrong"
  expect_usage 0 1 "$program" --help
  expect_usage 2 2 "$program" "$argument"
done
expect_usage 2 2 pumo nonsense
((failures == 0))
