#!/usr/bin/env bash
# Installs the game into ~/.local, as the readme does, and runs it from elsewhere: first whole, then without one thing or
# another. Each time it must say what is wrong, and leave the player's files as they were. The argument is the build
# folder.
set -euo pipefail

build=$1
scratch=$(mktemp -d)
log=$scratch/log
prefix=$scratch/home/.local
data=$prefix/share/pumo
program=$prefix/bin/pumo
game=
export HOME=$scratch/home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LANGUAGE=en
# The player's folder is then ~/.local/share/pumo, beside what the install puts in ~/.local/share.
unset XDG_DATA_HOME
# The waits below read the game's whole log.
export PUMO_VERBOSE=1
unset DISPLAY WAYLAND_DISPLAY
# The GL driver leaks, and is unloaded before it can be told by name.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT

# Root may write anywhere, so it plays as nobody.
player=(env)
((EUID != 0)) || player=(setpriv --reuid=65534 --regid=65534 --clear-groups)

fail() {
  cat "$log"
  echo "FAILED: $1"
  exit 1
}

expect_message() { grep -qF "$1" "$log" || fail "the game does not say \"$1\""; }

# Waits for the main menu, or for the scene named: a new player's game opens on the tutorial.
plays() {
  local scene=${1:-qvSceneMain}
  # Emptied before the start, so that the wait below cannot find the menu in the log of the game before.
  : >"$log"
  "${player[@]}" "$program" >>"$log" 2>&1 &
  game=$!
  until grep -q "change scene : $scene" "$log"; do
    kill -0 "$game" 2>/dev/null || fail "the game did not come to $scene"
    sleep 0.2
  done
  kill -TERM "$game"
  wait "$game" || fail "the exit status is $?"
  game=
}

# Started as a player starts it, without the whole log: the terminal must show this line and nothing else. The line is
# also what the wait awaits, so it must come before the menu.
shows_only() {
  : >"$log"
  PUMO_VERBOSE=0 "${player[@]}" "$program" >>"$log" 2>&1 &
  game=$!
  until grep -qF "$1" "$log"; do
    kill -0 "$game" 2>/dev/null || fail "the game does not say \"$1\""
    sleep 0.2
  done
  kill -TERM "$game"
  wait "$game" || fail "the exit status is $?"
  game=
  [[ $(<"$log") == "$1" ]] || fail "the terminal shows more than \"$1\""
}

refuses() {
  local status=0
  "${player[@]}" "$program" >"$log" 2>&1 || status=$?
  ((status == 1)) || fail "the exit status is $status"
  (($(wc -l <"$log") == 1)) || fail "the reason does not stand alone"
}

expect_progress_kept() {
  printf 'until qvSceneMain\nexpect Bone == 777\n' | "$build/pumo-drive" --data "$data" - || fail "progress was lost"
  chmod -R a+rwX "$HOME"
}

cmake --install "$build" --prefix "$prefix" >"$log"
# The player's folder is theirs to delete, so nothing of the game is in it.
[[ -d $prefix/share/games/pumo/assets ]] || fail "the assets are not in $prefix/share/games/pumo/assets"
[[ ! -e $data ]] || fail "the install writes into the player's folder $data"
entry=$prefix/share/applications/pumo.desktop
[[ -f $entry ]] || fail "there is no desktop entry"
# Only the keys that the desktop entry format knows, with values of their kinds.
desktop-file-validate "$entry" >"$log" 2>&1 || fail "the desktop entry $entry breaks the format"
grep -qx "StartupWMClass=pumo" "$entry" || fail "the desktop entry does not name the window's class"
[[ -f $prefix/share/icons/hicolor/256x256/apps/pumo.png ]] || fail "there is no icon"
# A launcher looks the icon up by its name among the installed themes, and shows none for a name that it lacks.
icon=$(sed -n 's/^Icon=//p' "$entry")
compgen -G "$prefix/share/icons/hicolor/*/apps/$icon.png" >/dev/null ||
  fail "the desktop entry $entry names the icon \"$icon\", which is not installed"
printf 'login\nset Bone 777\n' | "$build/pumo-drive" --data "$data" -
chmod -R a+rwX "$scratch"
cd /

echo "Started as a launcher starts the desktop entry"
read -r command _ <<<"$(sed -n 's/^Exec=//p' "$entry")"
# A launcher finds a bare name in the path, which here holds the installed programs alone.
program=$(PATH=$prefix/bin command -v "$command") ||
  fail "the desktop entry $entry starts \"$command\", which is not installed"
plays
! grep -qE '\*\*\* ERROR|^\[platform\]' "$log" || fail "an error was logged"
program=$prefix/bin/pumo

echo "Installed, and started through a link"
ln -s "$program" "$scratch/link"
program=$scratch/link plays
! grep -qE '\*\*\* ERROR|^\[platform\]' "$log" || fail "an error was logged"

echo "No sound device"
SDL_AUDIODRIVER=none plays
expect_message "There is no sound device"

echo "No sound card"
# A configuration that names no card is what the sound library finds on a machine without one, and on any machine.
: >"$scratch/no-card.conf"
SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$scratch/no-card.conf shows_only \
  "[audio] There is no sound device; the game will be silent."
# The sound library's own complaints are in the whole log, as the game writes it.
SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$scratch/no-card.conf plays
grep -qF "[audio] ALSA lib" "$log" || fail "the sound library's complaints are not in the log"
! grep -q "^ALSA lib" "$log" || fail "the sound library writes to the terminal by itself"

echo "No display"
SDL_VIDEODRIVER=x11 refuses
expect_message "There is no display"
expect_progress_kept

echo "A directory that is read-only"
cp -r "$data" "$scratch/before"
chmod -R a-w "$data"
plays
expect_message "your progress will not be saved"
diff -r "$scratch/before" "$data" || fail "the files have changed"
chmod -R a+w "$data"

echo "Started over, with the player's folder deleted"
mv "$data" "$scratch/kept"
plays qvSceneTutorial
! grep -qE '\*\*\* ERROR|^\[platform\]' "$log" || fail "an error was logged"
[[ -f $data/user_config.xml ]] || fail "the game starts over without saving in $data"
rm -r "$data"
mv "$scratch/kept" "$data"

echo "No assets"
rm -r "$prefix/share/games/pumo"
refuses
expect_message "cannot start without its data"
expect_progress_kept
