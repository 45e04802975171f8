#!/usr/bin/env bash
# Finds the examples that README.md and docs/ give, so that each is played or run as it stands in its doc:
#
#   examples.sh plays [DOC...]              DOC:LINE of each play script, a block fenced as play
#   examples.sh play PUMO_DRIVE DOC:LINE    plays the script whose fence opens at that line
#   examples.sh commands [DOC...]           DOC:LINE, a tab and the command, for each command
#   examples.sh check [DOC...]              fails at each fence that does not name what it holds
#   examples.sh holds [DOC...]              DOC:LINE of each example that a test holds: a fence of xml, rig or cpp
#   examples.sh hold BUILD CACHE DOC:LINE   holds the example whose fence opens at that line, with the build folder
#                                           BUILD (its pumo-pack, assets and compile commands) and pumo-pack's cache
#
# The fence of such an example says, after its language, what it holds:
#
#   from FILE   an excerpt of FILE: its lines, with indentation and runs of blanks not counted, stand in FILE in that
#               order, one after another, but where a line of `...` alone, or a comment that begins with `...`, stands
#               for lines left out
#   in FILE     a fragment of FILE below content/, which goes inside its root element (or at the end, for a file
#               without one): a copy of the content with it added is built and checked
#   as FILE     a file of its own: below content/, a copy of the content with it there is built and checked; a .cpp
#               or .h file below src/ or tests/ is compiled as the build compiles its neighbours, with
#               tests/docs/stand_ins/ searched last for headers that the doc's steps say to write
#
# A command is a line of a block indented by four spaces after a blank line (a line that ends in \ goes on in the
# next), or a span in backticks whose first word, after any NAME=VALUE, is a program in scripts/, or one in build/ that
# arguments follow; a program is a path without a dot that does not end in /. DOC is a path from the repository's root; a play script plays in the current
# folder, where its screenshots go.
set -euo pipefail
root=$(realpath "$(dirname "$0")/../..")

# What a fence may hold. A play script is played, and the others are held as their fence says.
languages='play cpp xml rig'
held='cpp xml rig'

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

# What is wrong with a fence's info string, if anything: LANGUAGE, then for an example that a test holds how and FILE.
fault_of() {
  local language how file rest
  read -r language how file rest <<<"$1"
  if [[ " $languages " != *" $language "* ]]; then
    echo "a fence names what it holds, one of: $languages"
  elif [[ " $held " != *" $language "* ]]; then
    [[ -z $how ]] || echo "a fence of $language says nothing after it"
  elif [[ ! $how =~ ^(from|in|as)$ || -z $file || -n $rest ]]; then
    echo "a fence of $language says what it holds: from FILE (an excerpt), in FILE (a fragment) or as FILE (a file)"
  elif [[ /$file/ == */../* || /$file/ == */./* ]]; then
    echo "a fence names its file by a path from the repository's root, without . or .."
  elif [[ $how == in && $file != content/* ]]; then
    echo "a fragment goes in a file below content/"
  elif [[ $how == as && $file != content/* && ! ($language == cpp && $file =~ ^(src|tests)/.*\.(cpp|h)$) ]]; then
    echo "a file of its own goes below content/, or is a .cpp or .h file below src/ or tests/"
  fi
}

check() {
  local doc kind line language fault failed=0
  while read -r doc; do
    while IFS=$'\t' read -r kind line language; do
      if [[ $kind == open ]]; then
        echo "$doc:$line: this fence is never closed" >&2
        failed=1
      elif [[ $kind == fence ]]; then
        fault=$(fault_of "$language")
        [[ -z $fault ]] && continue
        echo "$doc:$line: $fault" >&2
        failed=1
      fi
    done < <(scan "$doc")
  done < <(docs "$@")
  return $failed
}

holds() {
  local doc kind line language
  while read -r doc; do
    while IFS=$'\t' read -r kind line language; do
      if [[ $kind == fence && " $held " == *" ${language%% *} "* && -z $(fault_of "$language") ]]; then
        echo "$doc:$line"
      fi
    done < <(scan "$doc")
  done < <(docs "$@")
}

# The lines of the fence that opens at LINE of DOC, without the fence's own indentation.
body() {
  awk -v open="$2" '
    FNR == open { match($0, /^ */); indent = RLENGTH; next }
    FNR > open && /^ *```+ *$/ { exit }
    FNR > open { print substr($0, 1, indent) ~ /^ *$/ ? substr($0, indent + 1) : $0 }
  ' "$root/$1"
}

# Whether the lines of the fence stand in FILE, as an excerpt's must; else the doc's line of the first that does not.
excerpt() {
  local doc=$1 open=$2 file=$3
  [[ -f $root/$file ]] || { echo "$doc:$open: the excerpt's file $file does not exist"; return 1; }
  body "$doc" "$open" | awk -v doc="$doc" -v open="$open" -v file="$file" '
    function plain(text) { gsub(/[ \t]+/, " ", text); sub(/^ /, "", text); sub(/ $/, "", text); return text }
    function gap(text) { return text == "..." || text ~ /^(\/\/|#|<!--|\/\*) ?\.\.\./ }
    # How many lines of the run from `first` to `last` stand in the file from its line `from` on.
    function standing(first, final, from,   count) {
      for (count = 0; first + count <= final && from + count <= lines; ++count)
        if (quoted[first + count] != text[from + count]) break
      return count
    }
    BEGIN { fresh = 1 }
    FILENAME != "-" { if (plain($0) != "") { text[++lines] = plain($0); at[lines] = FNR }; next }
    plain($0) == "" { next }
    gap(plain($0)) { fresh = 1; next }
    {
      quoted[++count] = plain($0)
      line[count] = open + FNR
      if (fresh) { starts[++runs] = count; fresh = 0 }
      last[runs] = count
    }
    END {
      if (!runs) { printf "%s:%d: the excerpt quotes nothing\n", doc, open; exit 1 }
      after = 0
      for (run = 1; run <= runs; ++run) {
        best = 0
        for (from = after + 1; from <= lines; ++from) {
          found = standing(starts[run], last[run], from)
          if (found > best) { best = found; bestFrom = from }
          if (found == last[run] - starts[run] + 1) break
        }
        if (best == last[run] - starts[run] + 1) { after = bestFrom + best - 1; continue }
        missing = starts[run] + best
        if (best == 0)
          printf "%s:%d: no line of %s%s reads: %s\n", doc, line[missing], file, \
            after ? " after its line " at[after] : "", quoted[missing]
        else
          printf "%s:%d: in %s, line %d is followed by another than: %s\n", doc, line[missing], file, \
            at[bestFrom + best - 1], quoted[missing]
        exit 1
      }
    }
  ' "$root/$file" -
}

# Prints the build's mistakes with the paths of the content's copy in SCRATCH as those of content/, and the lines of
# FILE from FROM to TO (the fence's, put there) as the doc's from LINE on; FILE's lines after them as they were before.
as_docs() {
  local scratch=$1 file=$2 from=$3 to=$4 doc=$5 line=$6
  awk -v copy="$scratch/content/" -v file="content/$file" -v from="$from" -v to="$to" -v doc="$doc" -v line="$line" '
    {
      rest = $0
      out = ""
      while ((at = index(rest, copy)) > 0) {
        out = out substr(rest, 1, at - 1)
        rest = "content/" substr(rest, at + length(copy))
        if (substr(rest, 1, length(file) + 1) != file ":" || !match(substr(rest, length(file) + 2), /^[0-9]+/)) continue
        number = substr(rest, length(file) + 2, RLENGTH) + 0
        rest = substr(rest, length(file) + 2 + RLENGTH)
        if (number >= from && number <= to) out = out doc ":" (line + 1 + number - from)
        else out = out file ":" (number > to ? number - (to - from + 1) : number)
      }
      print out rest
    }'
}

# Builds and checks a copy of the content, in the scratch folder, in which FILE, below content/, holds the fence's
# lines: in place of its own with `as`, or with `in` before the line that closes its root element (at its end if it
# has none).
pack() {
  local build=$1 cache=$2 doc=$3 open=$4 how=$5 file=${6#content/} from to status
  cp -r "$root/content" "$scratch/content"
  # The packaged files are links to the build's, which pumo-pack replaces rather than write through.
  mkdir "$scratch/out"
  cp -rs "$(realpath "$build/assets")/." "$scratch/out/"
  cp --remove-destination "$build/assets/.manifest" "$scratch/out/.manifest"

  local target=$scratch/content/$file lines
  lines=$(body "$doc" "$open" | wc -l)
  if [[ $how == as ]]; then
    mkdir -p "$(dirname "$target")"
    body "$doc" "$open" >"$target"
    from=1
  else
    [[ -f $target ]] || { echo "$doc:$open: the fragment's file content/$file does not exist"; return 1; }
    from=$(grep -n '^ *</[^>]*> *$' "$target" | tail -n 1 | cut -d: -f1)
    [[ -n $from ]] || from=$(($(wc -l <"$target") + 1))
    { head -n $((from - 1)) "$target"; body "$doc" "$open"; tail -n +"$from" "$target"; } >"$scratch/file"
    mv "$scratch/file" "$target"
  fi
  to=$((from + lines - 1))

  set +e
  ASAN_OPTIONS=intercept_tls_get_addr=0 LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0 \
    "$build/pumo-pack" check --content "$scratch/content" --out "$scratch/out" --cache "$cache" \
    --saves "$root/tests/fuzz/corpus" >"$scratch/report" 2>&1
  status=$?
  set -e
  as_docs "$scratch" "$file" "$from" "$to" "$doc" "$open" <"$scratch/report"
  [[ $status == 0 ]] && ! grep -q ': error: ' "$scratch/report"
}

# The compile command of the source nearest to FILE in the build's compile commands: one in its folder, or else in the
# nearest folder above it.
command_near() {
  local commands=$1 folder
  folder=$(dirname "$root/$2")
  while [[ $folder == "$root"/* ]]; do
    awk -v folder="$folder/" '
      /^ *"command": / { command = $0; sub(/^ *"command": "/, "", command); sub(/",?$/, "", command) }
      /^ *"file": / {
        file = $0
        sub(/^ *"file": "/, "", file)
        sub(/",?$/, "", file)
        if (index(file, folder) == 1 && index(substr(file, length(folder) + 1), "/") == 0) {
          gsub(/\\"/, "\"", command)
          gsub(/\\\\/, "\\", command)
          print command
          exit
        }
      }' "$commands" | grep . && return
    folder=$(dirname "$folder")
  done
  return 1
}

# Compiles the fence as FILE, in the scratch folder, with the flags of its neighbours, and names the doc's lines in what
# the compiler says.
compile() {
  local build=$1 doc=$2 open=$3 file=$4 command
  command=$(command_near "$build/compile_commands.json" "$file") || {
    echo "$doc:$open: the build compiles nothing near $file"
    return 1
  }
  mkdir -p "$scratch/$(dirname "$file")"
  { echo "#line $((open + 1)) \"$doc\""; body "$doc" "$open"; } >"$scratch/$file"
  local source=$scratch/$file
  # A header is compiled as a source that includes it.
  if [[ $file == *.h ]]; then
    source=$scratch/including.cpp
    echo "#include \"$scratch/$file\"" >"$source"
  fi
  local words arguments=() skip=
  eval "words=($command)"
  for word in "${words[@]}"; do
    case $skip in
      -o) arguments+=("$scratch/example.o") ;;
      -c) arguments+=("$source") ;;
    esac
    if [[ -n $skip ]]; then skip= && continue; fi
    case $word in
      -MD | -MMD) ;;
      -MT | -MF | -MQ) skip=$word ;;
      -o | -c) arguments+=("$word") && skip=$word ;;
      *) arguments+=("$word") ;;
    esac
  done
  (cd "$root" && "${arguments[@]}" -idirafter "$root/tests/docs/stand_ins" 2>&1)
}

hold() {
  local build=$1 cache=$2 doc=${3%:*} line=${3##*:} info language how file
  info=$(scan "$doc" | awk -F '\t' -v line="$line" '$1 == "fence" && $2 == line { print $3 }')
  read -r language how file _ <<<"$info"
  if [[ " $held " != *" $language "* || -n $(fault_of "$info") ]]; then
    echo "$doc:$line: no example that a test holds opens here" >&2
    return 1
  fi
  # A scratch folder for the content's copy or the compiled file.
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  case $how in
    from) excerpt "$doc" "$line" "$file" ;;
    in) pack "$build" "$cache" "$doc" "$line" in "$file" ;;
    as) if [[ $file == content/* ]]; then pack "$build" "$cache" "$doc" "$line" as "$file"; else compile "$build" "$doc" "$line" "$file"; fi ;;
  esac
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

command=${1:?say plays, play, commands, check, holds or hold}
shift
case $command in
  plays | play | commands | check | holds | hold) "$command" "$@" ;;
  *) echo "$0: no such command: $command" >&2 && exit 2 ;;
esac
