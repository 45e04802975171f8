#!/usr/bin/env bash
# Runs the real program on the present X display and works it with a real keyboard and mouse.
# The argument is the folder that holds pumo, pumo-drive and the assets.
set -euo pipefail

programs=$1
scratch=$(mktemp -d)
log=$scratch/log
game=
# The waits below read the game's whole log.
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy LANGUAGE=en PUMO_VERBOSE=1
unset WAYLAND_DISPLAY
# The display's drivers leak, and are unloaded before they can be told by name. The play scripts check the game for leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
  cat "$log"
  echo "FAILED: $1"
  exit 1
}

is_running() { kill -0 "$game" 2>/dev/null; }

start_and_await_menu() {
  # Emptied before the start, so that the wait below cannot find the menu in the log of the game before.
  : >"$log"
  "$programs/pumo" >>"$log" 2>&1 &
  game=$!
  for _ in {1..600}; do
    grep -q "change scene : qvSceneMain" "$log" && return
    is_running || break
    sleep 0.2
  done
  fail "the main menu did not come"
}

expect_clean_end() {
  wait "$game" || fail "$1: the exit status is $?"
  game=
  ! grep -qE '\*\*\* ERROR|^\[platform\]' "$log" || fail "$1: an error was logged"
}

# A player who is past the tutorial.
echo login | "$programs/pumo-drive" --data "$scratch/pumo" -

# Escape asks whether to quit, and a click on Yes does: the game ends only if both arrive.
start_and_await_menu
window=$(xdotool search --sync --onlyvisible --name '^Pumo$') || fail "no window is titled Pumo"
# A dock matches the window to the installed launcher by its class, which the desktop entry names.
class=$(xprop -id "$window" WM_CLASS) || fail "the window's class cannot be read"
[[ $class == 'WM_CLASS(STRING) = "pumo", "pumo"' ]] || fail "the window's class is not pumo: $class"
xdotool windowfocus --sync "$window"
for _ in {1..20}; do
  xdotool key Escape sleep 1 mousemove --window "$window" 708 449 click 1 sleep 2 2>/dev/null || true
  is_running || break
done
! is_running || fail "the key and the click did not end the game"
expect_clean_end "quitting"

start_and_await_menu
kill -TERM "$game"
expect_clean_end "SIGTERM"
