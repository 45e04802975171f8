/*
 * Binds the stage file to its fields and then prepares what play needs from them. Loading fills
 * the rows as plain texts and numbers; `InitStages` must follow, as it splits each stage's reward
 * texts into number lists and writes out the tile picture names of each world.
 */
#include "qv_code/qv_game/data/world_table.h"

#include "framework/io/fixed_file.h"
#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

namespace {

/// The tiles of each world's maps, which a stage loads before it starts.
const IO::FixedFile kTileImages[kWorldCount] = {
    {IO::FixedFile::File, "level/world_town/tile/t_%d.png", {IO::FilePart::Numbers(1, 3)}},
    {IO::FixedFile::File, "level/world_park/tile/p_%d.png", {IO::FilePart::Numbers(1, 3)}},
    {IO::FixedFile::File, "level/world_port/tile/%d copy.png", {IO::FilePart::Numbers(1, 4)}},
    {IO::FixedFile::File, "level/world_factory/tile/f_%d.png", {IO::FilePart::Numbers(1, 3)}},
};

// The bounds are the first and last mode, so `None` falls outside. A mode added after `Tutorial`
// needs a new upper bound.
constexpr Property::Range kStageMode =
    Property::Between(static_cast<int>(RoleType::AllKill), static_cast<int>(RoleType::Tutorial),
                      "a mode: 0 kill all, 1 defence, 2 endless, 3 tutorial");

}  // namespace

PUMO_REGISTER_PERSISTENT(qvDataStage);

void qvDataStage::DefineProperties(Property::PropertyData& table) {
  table.Add("StageName", &qvDataStage::StageName, FieldKind::kDesignersNote);
  table.Add("StageIndex", &qvDataStage::StageIndex, FieldKind::kUnread);
  table.Add("StageDesc", &qvDataStage::StageDesc, FieldKind::kDesignersNote);
  table.Add("ApplyLevel", &qvDataStage::ApplyLevel, FieldKind::kPlayerLevel);
  table.Add("RollType", &qvDataStage::RollType, kStageMode);
  table.Add("LimitedTime", &qvDataStage::LimitedTime, Property::AtLeast(0));
  table.Add("MapList", &qvDataStage::MapList, FieldKind::kMap);
  table.Add("BGFile", &qvDataStage::BGFile, FieldKind::kPicture);
  table.Add("BGMFile", &qvDataStage::BGMFile, FieldKind::kMusic);
  table.Add("StageData", &qvDataStage::StageData, FieldKind::kStageData);
  table.Add("ClearTimeRank", &qvDataStage::ClearTimeRank, Property::AtLeast(0));
  table.Add("ClearBonusBone", &qvDataStage::ClearBonusBone, Property::AtLeast(0));
  table.Add("ClearBonusExp", &qvDataStage::ClearBonusExp, Property::AtLeast(0));
  // The field is a text, so the range is meant for the numbers in it: with 12 pieces, 0 to 11.
  table.Add("StrRewardPuzzleIndex", &qvDataStage::StrRewardPuzzleIndex,
            Property::Between(0, kPuzzlePieceCount - 1, "puzzle pieces"));
  table.Add("CutSceneIndex", &qvDataStage::CutSceneIndex, FieldKind::kCutSceneOrNone);
  table.Add("StrRewardList", &qvDataStage::StrRewardList, FieldKind::kTreasure);
  table.Add("StrRewardProb", &qvDataStage::StrRewardProb, Property::AtLeast(0, "weights"));
}

// Groups are appended, while weights and puzzles are replaced. A second run would double the
// groups and leave them without a weight each.
void qvDataStage::InitStage() {
  for (const Util::String& group : StrRewardList) RewardGroups.Append(SplitNumbers(group));
  RewardWeights = SplitNumbers(StrRewardProb);
  RewardPuzzles = SplitNumbers(StrRewardPuzzleIndex);
}

// "BossIndex=1021" splits into two pieces and gives 1021. A defence stage's plain key, or an empty
// text, has no second piece and gives `kNoKey`.
int qvDataStage::GetBadgeCharacter() const {
  const Util::Array<Util::String> pieces = StageData.Tokenize("=");
  return pieces.Size() >= 2 && pieces[0] == "BossIndex" ? pieces[1].AsInt() : kNoKey;
}

PUMO_REGISTER_PERSISTENT(qvDataWorld);

void qvDataWorld::DefineProperties(Property::PropertyData& table) { table.Add("StageList", &qvDataWorld::Rows); }

// Rows must be loaded before this runs, or there is nothing to split.
void qvDataWorld::InitStages() {
  for (const auto& [key, stage] : Rows) stage->InitStage();
  for (int world = 0; world < kWorldCount; ++world) {
    // Emptied first, so that the names are not listed twice if the lists were already filled.
    TileImages[world].Clear();
    for (const std::string& picture : kTileImages[world].AllNames()) TileImages[world].Append(picture);
  }
}
