#!/usr/bin/env bash
# A world's sample map, taken as docs/architecture.md says a stage is made: copied to a map of its own, named by the
# world's first row of world.xml, packed, and won. The arguments are the source folder, pumo-pack, pumo-drive, the
# packaged folder of their build, the pack cache and the world.
set -euo pipefail

source=$1 pack=$2 drive=$3 assets=$4 cache=$5 world=$6
worlds=(town park port factory)
index=-1
for i in "${!worlds[@]}"; do [[ ${worlds[$i]} == "$world" ]] && index=$i; done
((index >= 0)) || { echo "FAILED: there is no world $world"; exit 1; }
key=$((100 + 100 * index))
mole=$((1011 + index))

scratch=$(mktemp -d -t sample-stage.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAILED: $1"
  exit 1
}

# The content, and the packaged folder as links to the build's, which the packer replaces rather than writes through.
cp -r "$source/content" "$scratch/content"
cp -rs "$(realpath "$assets")" "$scratch/out"
rm -f "$scratch/out/.manifest" "$scratch/out/.checked"
cp "$assets/.manifest" "$scratch/out/.manifest"

maps=$scratch/content/maps/world_$world
cp "$maps/sample.tmx" "$maps/stage_sample.tmx"
table=$scratch/content/tables/world.xml
sed -i "/<StageList key=\"$key\">/,/<\/StageList>/ s#<MapList value_0=\"[^\"]*\"/>#<MapList value_0=\"level/world_$world/stage_sample.tmx\"/>#" "$table"
grep -q "level/world_$world/stage_sample.tmx" "$table" || fail "the row $key of world.xml names no map"

"$pack" check --content "$scratch/content" --out "$scratch/out" --cache "$cache" ||
  fail "the sample of $world does not build as a stage"

"$drive" --assets "$scratch/out" - <<EOF || fail "the sample of $world is not won"
login
stage $key
expect stage == $key
fight
expect won == true
expect spawned.$mole >= 1
remember enemies spawned.$mole
expect beaten.$mole == \$enemies
EOF
