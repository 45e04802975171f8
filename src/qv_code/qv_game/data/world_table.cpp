#include "qv_code/qv_game/data/world_table.h"

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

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
  TileImages = {{
      {"level/world_town/tile/t_1.png", "level/world_town/tile/t_2.png", "level/world_town/tile/t_3.png"},
      {"level/world_park/tile/p_1.png", "level/world_park/tile/p_2.png", "level/world_park/tile/p_3.png"},
      {"level/world_port/tile/1 copy.png", "level/world_port/tile/2 copy.png", "level/world_port/tile/3 copy.png",
       "level/world_port/tile/4 copy.png"},
      {"level/world_factory/tile/f_1.png", "level/world_factory/tile/f_2.png", "level/world_factory/tile/f_3.png"},
  }};
}
