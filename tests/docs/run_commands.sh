#!/usr/bin/env bash
# Runs every command that README.md and docs/ give, as written, from the repository's root, after the README's own
# commands have built everything: scripts/test runs this as one of its steps, on an X display of its own. Each command
# runs on its own, with a scratch folder for its home; a long run is started in its short form. A command that fails is
# named by its doc and line, with the tail of its output, and so is whatever the commands leave changed in the tree.
set -euo pipefail
cd "$(dirname "$0")/../.."

# The short form of each long run, and of a program that runs until it is closed: an extended regular expression of
# the command as the docs give it, and what replaces it (& is what it matched). A command made empty is not run.
short_forms=(
  '^scripts/test( .*)?$' ''  # of which this is a step
  '-max_total_time=600' '-max_total_time=5'
  'build/corpus/' '$HOME/corpus/' # a fresh corpus, for each run would make it larger
  '--gtest_repeat=50' '--gtest_repeat=2'
  '^scripts/monkey ' 'PUMO_MONKEY_RUNS=4 &'
  '^([A-Z_]+=[^ ]* )*scripts/play' 'window_for 5 &'
  'build/release/pumo-bench$' '& --benchmark_filter=StartToFirstFrame'
  # A placeholder gets a value.
  '--rig NAME' '--rig mole'
)

short_form() {
  local command=$1 i
  for ((i = 0; i < ${#short_forms[@]}; i += 2)); do
    command=$(sed -E "s/${short_forms[i]//\//\\/}/${short_forms[i + 1]//\//\\/}/g" <<<"$command")
  done
  echo "$command"
}

# Starts the game by COMMAND, sees its window for SECONDS, and ends it as a desktop does at logout; it must then exit
# cleanly.
window_for() {
  local seconds=$1 game tries shown=0
  shift
  setsid bash -c "$*" &
  game=$!
  # The command may build first.
  for ((tries = 0; tries < 1200; ++tries)); do
    if xdotool search --onlyvisible --name '^Pumo$' >/dev/null 2>&1; then
      sleep "$seconds"
      shown=1
      break
    fi
    kill -0 "$game" 2>/dev/null || break
    sleep 0.5
  done
  if ((shown)) && kill -0 "$game" 2>/dev/null; then
    kill -TERM -- "-$game"
    wait "$game"
    return
  fi
  kill -KILL -- "-$game" 2>/dev/null
  wait "$game"
  echo "the game did not show its window for $seconds s"
  return 1
}
export -f window_for

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
before=$(git status --porcelain)
# A build that a command starts still finds the compiler's cache.
if command -v ccache >/dev/null; then export CCACHE_DIR=${CCACHE_DIR:-$(ccache --get-config cache_dir)}; fi
export HOME=$scratch/home
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache \
  XDG_STATE_HOME=$HOME/.local/state SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"

failed=0
declare -A seen
while IFS=$'\t' read -r place command; do
  # The same command is run once, at the first place that gives it.
  key=$(sed -E 's/ +#[^"'\'']*$//' <<<"$command")
  [[ -z ${seen[$key]:-} ]] || continue
  seen[$key]=$place
  run=$(short_form "$command")
  [[ -n $run ]] || continue
  log=$scratch/log
  start=$SECONDS
  if timeout 900 bash -c "$run" </dev/null >"$log" 2>&1; then
    echo "$place: $run ($((SECONDS - start)) s)"
  else
    {
      echo "$place: this command fails: $command"
      tail -n 30 "$log"
    } >&2
    failed=1
  fi
done < <(tests/docs/examples.sh commands)

after=$(git status --porcelain)
if [[ $after != "$before" ]]; then
  echo "The commands of the docs leave the tree changed:" >&2
  diff <(echo "$before") <(echo "$after") | sed -n 's/^> /  /p' >&2
  failed=1
fi
exit $failed
