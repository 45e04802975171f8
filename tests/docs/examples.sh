#!/usr/bin/env bash
# Finds the examples that README.md and docs/ give, so that each is played or run as it stands in its doc:
#
#   examples.sh plays [DOC...]              DOC:LINE of each play script, a block fenced as play
#   examples.sh play PUMO_DRIVE DOC:LINE    plays the script whose fence opens at that line
#   examples.sh commands [DOC...]           DOC:LINE, a tab and the command, for each command
#   examples.sh check [DOC...]              fails at each fence that does not name what it holds
#
# A command is a line of a block indented by four spaces after a blank line (a line that ends in \ goes on in the
# next), or a span in backticks whose first word, after any NAME=VALUE, is a program in scripts/, or one in build/ that
# arguments follow; a program is a path without a dot that does not end in /. DOC is a path from the repository's root; a play script plays in the current
# folder, where its screenshots go.
set -euo pipefail
root=$(realpath "$(dirname "$0")/../..")

# What a fence may hold. Only a play script is played.
languages='play cpp xml rig'

# Prints each example of one doc as a line of tab-separated fields: `fence LINE LANGUAGE`, `command LINE TEXT`, and
# `open LINE` for a fence that is never closed.
scan() {
  awk '
    function flush() { if (command != "") print "command\t" start "\t" command; command = "" }
    function take(text, line) {
      if (command != "" && command ~ /\\$/) {
        sub(/ *\\$/, "", command)
        sub(/^ +/, "", text)
        command = command " " text
        return
      }
      flush()
      command = text
      start = line
    }
    BEGIN { blank = 1 }
    fence {
      if ($0 ~ /^ *```+ *$/) { fence = 0; blank = 0 }
      next
    }
    /^ *```/ {
      flush()
      language = $0
      sub(/^ *`+ */, "", language)
      sub(/ +$/, "", language)
      print "fence\t" FNR "\t" language
      fence = FNR
      next
    }
    /^ *$/ { flush(); blank = 1; block = 0; next }
    (block || blank) && /^    / { block = 1; blank = 0; take(substr($0, 5), FNR); next }
    {
      flush()
      block = blank = 0
      rest = $0
      while (match(rest, /`[^`]+`/)) {
        span = substr(rest, RSTART + 1, RLENGTH - 2)
        rest = substr(rest, RSTART + RLENGTH)
        words = span
        while (words ~ /^[A-Za-z_][A-Za-z0-9_]*=[^ ]* +/) sub(/^[^ ]* +/, "", words)
        program = words
        sub(/ .*/, "", program)
        if (program !~ /^(scripts|build)\/([^ .]*\/)*[^ .\/]+$/) continue
        # A program of a build that is only named.
        if (program ~ /^build\// && words == program) continue
        print "command\t" FNR "\t" span
      }
    }
    END { flush(); if (fence) print "open\t" fence }
  ' "$root/$1"
}

# The docs named, or else README.md and docs/*.md.
docs() {
  if (($#)); then printf '%s\n' "$@"; else (cd "$root" && printf '%s\n' README.md docs/*.md); fi
}

plays() {
  local doc kind line language
  while read -r doc; do
    while IFS=$'\t' read -r kind line language; do
      if [[ $kind == fence && $language == play ]]; then echo "$doc:$line"; fi
    done < <(scan "$doc")
  done < <(docs "$@")
}

commands() {
  local doc kind line text
  while read -r doc; do
    while IFS=$'\t' read -r kind line text; do
      if [[ $kind == command ]]; then printf '%s:%s\t%s\n' "$doc" "$line" "$text"; fi
    done < <(scan "$doc")
  done < <(docs "$@")
}

check() {
  local doc kind line language failed=0
  while read -r doc; do
    while IFS=$'\t' read -r kind line language; do
      if [[ $kind == open ]]; then
        echo "$doc:$line: this fence is never closed" >&2
        failed=1
      elif [[ $kind == fence && " $languages " != *" $language "* ]]; then
        echo "$doc:$line: a fence names what it holds, one of: $languages" >&2
        failed=1
      fi
    done < <(scan "$doc")
  done < <(docs "$@")
  return $failed
}

# The doc with every line but those of the script blanked, so that the lines that pumo-drive names are the doc's.
script_of() {
  awk -v open="$2" '
    FNR <= open { print ""; next }
    !done && /^ *```+ *$/ { done = 1 }
    { print done ? "" : $0 }
  ' "$root/$1"
}

play() {
  local drive=$1 doc=${2%:*} line=${2##*:}
  scan "$doc" | grep -xF "$(printf 'fence\t%s\tplay' "$line")" >/dev/null || {
    echo "$doc:$line: no play script opens here" >&2
    return 1
  }
  set +e
  script_of "$doc" "$line" | "$drive" - 2>&1 | sed "s|^-:|$doc:|"
  local status=("${PIPESTATUS[@]}")
  return "${status[1]}"
}

command=${1:?say plays, play, commands or check}
shift
case $command in
  plays | play | commands | check) "$command" "$@" ;;
  *) echo "$0: no such command: $command" >&2 && exit 2 ;;
esac
