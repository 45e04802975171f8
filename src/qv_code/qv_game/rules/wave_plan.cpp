/*
 * Builds the timetable of a defence stage in two passes. The first lays out empty waves at a fixed
 * interval, each with a side; the second deals every attacker row over the waves that it may
 * appear in. The waves have to exist first, because dealing addresses them by position.
 */
#include "qv_code/qv_game/rules/wave_plan.h"

#include <algorithm>
#include <vector>

#include "action/data/random_mt.h"
#include "framework/io/log.h"

namespace {

Util::String ChooseSide(const Util::String& tag) {
  if (tag != "?") return tag;
  // The draw is from 1 to 4, and 3 and 4 mean right, so both sides are equally likely.
  return RandomMT::RandomNumberRange(1, 4) > 2 ? "R" : "L";
}

/// The positions in the plan of the waves that a row takes part in.
std::vector<int> WavesOfRow(const qvDataDefence& row, int waveCount) {
  // Waves count from 1 in the rows but from 0 here, and the end is exclusive: a start of 2 and an
  // end of 4 give positions 1, 2 and 3. Without a start wave the end wave is not looked at.
  int first = 0;
  int end = waveCount;
  if (row.StartWave != qvDataDefence::kOpenEnded) {
    if (row.StartWave < 1) g_error("A defence row starts at wave %d, but waves count from 1", row.StartWave);
    first = std::max(row.StartWave, 1) - 1;
    if (row.EndWave != qvDataDefence::kOpenEnded) end = std::min(row.EndWave, waveCount);
  }
  std::vector<int> waves;
  for (int wave = first; wave < end; ++wave) waves.push_back(wave);
  return waves;
}

void Deal(WavePlan& plan, int character, const qvDataDefence& row) {
  std::vector<int> waves = WavesOfRow(row, plan.Size());
  const int waveCount = static_cast<int>(waves.size());
  // Also keeps the remainder below from dividing by zero.
  if (waveCount == 0) return;
  for (int dealt = 0; dealt < row.SpawnCount; ++dealt) {
    const int turn = dealt % waveCount;
    // Each round visits every wave once in a new order. Seven attackers over three waves make two
    // full rounds, and the seventh goes to a random wave.
    if (turn == 0) RandomMT::Shuffle(waves);
    plan.ValueAtIndex(waves[turn]).characters.Append(character);
  }
}

}  // namespace

WavePlan PlanWaves(const qvDataDefenceStage& timetable, const qvDataDefenceList::Attackers& attackers) {
  WavePlan plan;
  const Util::Array<Util::String> tags = timetable.spawn_pattern.Tokenize(",");
  if (tags.IsEmpty()) {
    g_error("A defence stage has an empty spawn_pattern");
    return plan;
  }
  for (int wave = 0; wave < timetable.play_wave; ++wave) {
    // A pattern shorter than the stage starts over: with "L,R" the third wave comes from the left
    // again.
    plan.Add(timetable.spawn_interval * wave, {ChooseSide(tags[wave % tags.Size()]), {}});
  }
  for (const auto& [character, row] : attackers) Deal(plan, character, *row);
  return plan;
}

int CountAttackers(const WavePlan& plan) {
  int count = 0;
  for (const auto& [second, wave] : plan) count += wave.characters.Size();
  return count;
}
