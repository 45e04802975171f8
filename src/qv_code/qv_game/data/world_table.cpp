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

}  // namespace

PUMO_REGISTER_PERSISTENT(qvDataStage);

void qvDataStage::DefineProperties(Property::PropertyData& table) {
  table.Add("StageName", &qvDataStage::StageName);
  table.Add("StageIndex", &qvDataStage::StageIndex);
  table.Add("StageDesc", &qvDataStage::StageDesc);
  table.Add("ApplyLevel", &qvDataStage::ApplyLevel, FieldKind::kPlayerLevel);
  table.Add("RollType", &qvDataStage::RollType);
  table.Add("LimitedTime", &qvDataStage::LimitedTime, Property::AtLeast(0));
  table.Add("MapList", &qvDataStage::MapList);
  table.Add("BGFile", &qvDataStage::BGFile, FieldKind::kPicture);
  table.Add("BGMFile", &qvDataStage::BGMFile, FieldKind::kMusic);
  table.Add("StageData", &qvDataStage::StageData);
  table.Add("ClearTimeRank", &qvDataStage::ClearTimeRank, Property::AtLeast(0));
  table.Add("ClearBonusBone", &qvDataStage::ClearBonusBone, Property::AtLeast(0));
  table.Add("ClearBonusExp", &qvDataStage::ClearBonusExp, Property::AtLeast(0));
  table.Add("StrRewardPuzzleIndex", &qvDataStage::StrRewardPuzzleIndex);
  table.Add("CutSceneIndex", &qvDataStage::CutSceneIndex);
  table.Add("StrRewardList", &qvDataStage::StrRewardList);
  table.Add("StrRewardProb", &qvDataStage::StrRewardProb);
}

void qvDataStage::InitStage() {
  for (const Util::String& group : StrRewardList) RewardGroups.Append(SplitNumbers(group));
  RewardWeights = SplitNumbers(StrRewardProb);
  RewardPuzzles = SplitNumbers(StrRewardPuzzleIndex);
}

int qvDataStage::GetBadgeCharacter() const {
  const Util::Array<Util::String> pieces = StageData.Tokenize("=");
  return pieces.Size() >= 2 && pieces[0] == "BossIndex" ? pieces[1].AsInt() : kNoKey;
}

PUMO_REGISTER_PERSISTENT(qvDataWorld);

void qvDataWorld::DefineProperties(Property::PropertyData& table) { table.Add("StageList", &qvDataWorld::Rows); }

void qvDataWorld::InitStages() {
  for (const auto& [key, stage] : Rows) stage->InitStage();
  for (int world = 0; world < kWorldCount; ++world) {
    TileImages[world].Clear();
    for (const std::string& picture : kTileImages[world].AllNames()) TileImages[world].Append(picture);
  }
}
