/*
 * Holds the stage tables to what each game mode needs and to the keys by which the game reaches a
 * stage. `CheckStages` runs four independent passes: the stages, the challenges with their
 * attackers, the endless zones and the cut scenes. Stages are checked in both directions, since a
 * row under a key that nothing plays is reported, and so is a key that the game plays without a
 * row of the right mode. `RequireStageData` stands apart: its caller supplies the spot to report
 * at.
 */
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/checks/field_checks.h"

namespace Pack {
namespace {

// The number of `MapList` entries that an `Infinite` stage must have; the other modes take one.
constexpr int kEndlessMapCount = 3;

/// The menus load a character's icon by its plain path: only the boss bar resolves an assign.
void RequireMenuIcon(const ContentView& content, const qvDataCharacter* character) {
  // Accepts null, so that the result of a `RequireRow` can be passed straight in.
  if (character) content.At(*character, "IconName").RequirePicture(character->IconName);
}

void CheckTreasure(const ContentView& content, const qvDataStage& stage) {
  const Spot groups = content.At(stage, "StrRewardList");
  for (const Util::String& text : stage.StrRewardList) {
    groups.Require(!SplitNumbers(text).IsEmpty(), "a group must not be empty");
  }
  const Spot weights = content.At(stage, "StrRewardProb");
  long sum = 0;
  for (const int weight : weights.RequireNumbers(stage.StrRewardProb)) {
    weights.Require(weight >= 0, "a weight must not be negative");
    sum += weight;
  }
  // Counts the parsed weights and groups of the stage, while the loops above look at the written
  // texts.
  weights.Require(stage.RewardWeights.Size() == stage.RewardGroups.Size(), "needs one weight per reward group");
  // An empty list fails here as well, since the sum then stays 0.
  weights.Require(sum > 0, "the weights must add up to more than 0, or no box opens");
}

void CheckKillAllStage(const ContentView& content, const qvDataStage& stage) {
  const Util::Array<float>& ranks = stage.ClearTimeRank;
  content.At(stage, "LimitedTime").Require(stage.LimitedTime > 0, "must be above 0");
  // The size is tested first, so both elements exist when they are compared. Equal times fail too.
  content.At(stage, "ClearTimeRank").Require(ranks.Size() == 2 && ranks[0] < ranks[1], "needs two rising times");
  // The clock ends the stage, so a rank time beyond it never counts, and a player who needs it loses instead.
  const float slowest = ranks.IsEmpty() ? 0 : *std::max_element(ranks.begin(), ranks.end());
  // Strictly greater: with rank times of 60 and 90, a limit of 90 is reported and 91 passes.
  // Without rank times the slowest is 0, and this asks no more than the check above.
  content.At(stage, "LimitedTime")
      .Require(stage.LimitedTime > slowest, "the clock must outlast the rank times, the slowest of which is " +
                                                Util::String::StaticFormat("%g", slowest).Str() + " s");
  const Util::Array<int>& bones = stage.ClearBonusBone;
  const Spot bonus = content.At(stage, "ClearBonusBone");
  // Length and order are separate reports. Equal neighbours count as sorted, so 30, 20, 20 passes
  // while 20, 30, 10 does not.
  bonus.Require(bones.Size() == kMaxStarsPerStage, "needs three amounts");
  // The first is for three stars: a faster clear may not earn less.
  bonus.Require(std::is_sorted(bones.begin(), bones.end(), std::greater<>()),
                "must not rise: the first is for three stars, the last for one");
  CheckTreasure(content, stage);
}

void CheckDefenceStage(const ContentView& content, const qvDataStage& stage) {
  const Spot reward = content.At(stage, "StrRewardList");
  // Both levels must be non-empty before `[0][0]` is read below, hence the early return. Only that
  // first number is looked at as the challenge's reward.
  if (!reward.Require(!stage.RewardGroups.IsEmpty() && !stage.RewardGroups[0].IsEmpty(), "needs an item key")) return;
  if (const qvDataItem* item = content.FindRow<qvDataItemList>(stage.RewardGroups[0][0])) {
    reward.Require(item->GetCurrency() != AssetType::None, "a challenge pays only in a currency");
  }
}

void CheckStage(const ContentView& content, const qvDataStage& stage) {
  const int mapCount = stage.RollType == RoleType::Infinite ? kEndlessMapCount : 1;
  content.At(stage, "MapList").Require(stage.MapList.Size() == mapCount, "this mode takes " + std::to_string(mapCount));
  switch (stage.RollType) {
    case RoleType::AllKill: CheckKillAllStage(content, stage); break;
    case RoleType::Defence: CheckDefenceStage(content, stage); break;
    case RoleType::Infinite:
    case RoleType::Tutorial: break;
    // The enum can hold a number from the table that none of its names covers, and such a number
    // ends up here.
    default: content.At(stage, "RollType").Require(false, "must be 0 to 3");
  }
}

/// The key is a number, or a `CodeKey` of the code.
template <class Key>
void RequireStage(const ContentView& content, const Key& key, RoleType mode) {
  // A missing row is left to `RequireRow`; the mode can only be compared when there is one.
  const qvDataStage* stage = content.RequireRow<qvDataWorld>(key);
  if (stage)
    content.At(*stage, "RollType").Require(stage->RollType == mode, "must be " + KeyText(mode) + " for this key");
}

/// Whether the game ever plays the stage of that key: one of a world's ten, a challenge, or a stage of its own.
std::optional<std::string> WhyUnplayed(const ContentView& content, int key) {
  const int firstWorldKey = WorldStageKey(0, 0);
  const int lastWorldKey = WorldStageKey(kWorldCount - 1, kStagesPerWorld - 1);
  if (key >= firstWorldKey && key <= lastWorldKey) {
    // Worlds start at equal distances, so dividing by that distance gives the world. Were they to
    // start at 100 and 200 with ten stages each, key 112 would give world 0 and an offset of 12,
    // which is past its last stage and falls in the gap before world 1.
    const int world = (key - firstWorldKey) / (WorldStageKey(1, 0) - firstWorldKey);
    if (key - WorldStageKey(world, 0) < kStagesPerWorld) return std::nullopt;
    return "lies beyond the " + std::to_string(kStagesPerWorld) + " stages of world " + std::to_string(world) +
           ", which are " + std::to_string(WorldStageKey(world, 0)) + " to " +
           std::to_string(WorldStageKey(world, kStagesPerWorld - 1)) + ": no button leads to it";
  }
  if (key == kFinalStage || key == kTutorialStage || key == kEndlessStage) return std::nullopt;
  // A challenge has no fixed range: its key counts as played when the defence table has a row for
  // what remains after subtracting the base.
  if (content.Table<qvDataDefenceStageList>().Rows.Find(key - ChallengeStageKey(0))) return std::nullopt;
  return std::string("is no stage that the game plays: a world's stage, a challenge (") +
         std::to_string(ChallengeStageKey(0)) + " + its defence key), " + std::to_string(kFinalStage) + ", " +
         std::to_string(kTutorialStage) + " or " + std::to_string(kEndlessStage);
}

void CheckWorld(const ContentView& content) {
  for (const auto& [key, stage] : content.Table<qvDataWorld>().Rows) {
    // An unplayed stage is still checked in full below, so one run shows the mistakes in its
    // fields as well.
    if (const auto why = WhyUnplayed(content, key))
      content.At(*stage).Require(false, "the key " + std::to_string(key) + " " + *why);
    CheckStage(content, *stage);
  }
  // The other direction: here the keys come from the code, so a stage missing from the table is
  // noticed.
  for (int world = 0; world < kWorldCount; ++world) {
    for (int stage = 0; stage < kStagesPerWorld; ++stage)
      RequireStage(content, WorldStageKey(world, stage), RoleType::AllKill);
  }
  RequireStage(content, kFinalStage, RoleType::AllKill);
  RequireStage(content, kTutorialStage, RoleType::Tutorial);
  RequireStage(content, kEndlessStage, RoleType::Infinite);
}

void CheckAttacker(const ContentView& content, int character, const qvDataDefence& row, int waves) {
  RequireMenuIcon(content, content.At(row).RequireRow<qvDataCharacterList>(character));
  content.At(row, "SpawnCount").Require(row.SpawnCount > 0, "must be above 0");
  // `kOpenEnded` is a marker and no wave number, so it must not reach the range check below; the
  // return sees to that. Without a start, an end is refused.
  if (row.StartWave == qvDataDefence::kOpenEnded) {
    content.At(row, "EndWave").Require(row.EndWave == qvDataDefence::kOpenEnded, "counts only with a StartWave");
    return;
  }
  content.At(row, "StartWave").Require(row.StartWave >= 1 && row.StartWave <= waves, "is no wave of this stage");
  // An end equal to the start is a single wave and passes; start 3 with end 2 is reported.
  content.At(row, "EndWave")
      .Require(row.EndWave == qvDataDefence::kOpenEnded || row.EndWave >= row.StartWave, "lies before StartWave");
}

void CheckDefences(const ContentView& content) {
  // The developers' test scene plays the second challenge.
  constexpr int kFewestChallenges = 2;
  // The same count is asked of both tables, so that they cover the same challenges. Three rows in
  // `qvDataDefenceList` ask for three, and an empty table still asks for two.
  const int count = std::max(content.Table<qvDataDefenceList>().Rows.Size(), kFewestChallenges);
  RequireKeysFrom<qvDataDefenceList>(content, 0, count);
  RequireKeysFrom<qvDataDefenceStageList>(content, 0, count);

  for (const auto& [key, timetable] : content.Table<qvDataDefenceStageList>().Rows) {
    // One key ties three tables together: the timetable's own, the attackers' under the same
    // number, and the stage's after `ChallengeStageKey` has shifted it.
    RequireStage(content, ChallengeStageKey(key), RoleType::Defence);
    content.At(*timetable, "play_wave").Require(timetable->play_wave >= 1, "must be at least 1");
    content.At(*timetable, "spawn_interval").Require(timetable->spawn_interval > 0, "must be above 0");
    if (const auto* attackers = content.At(*timetable).RequireRow<qvDataDefenceList>(key)) {
      // The number of waves bounds each `StartWave`, so a `play_wave` below 1 makes every numbered
      // start fail as well.
      for (const auto& [character, row] : *attackers) CheckAttacker(content, character, *row, timetable->play_wave);
    }
  }
}

void CheckEndlessZones(const ContentView& content) {
  RequireKeysFrom<qvDataSpawnList>(content, 0);
  for (const auto& [key, zone] : content.Table<qvDataSpawnList>().Rows) {
    // The two lists run in parallel, the count at one position belonging to the entry at the same
    // position.
    content.At(*zone, "SpawnCount")
        .Require(zone->SpawnCount.Size() == zone->SpawnIndex.Size(), "needs one count per SpawnIndex entry");
    const Spot enemies = content.At(*zone, "SpawnIndex");
    for (const Util::String& text : zone->SpawnIndex) {
      enemies.Require(!SplitNumbers(text).IsEmpty(), "an entry must name a character");
    }
  }
}

void CheckCutScenes(const ContentView& content) {
  const qvDataCutSceneList& pages = content.Table<qvDataCutSceneList>();
  content.RequireRow<qvDataCutSceneList>(kIntroCutScene);
  for (const auto& [key, page] : pages.Rows) {
    const Spot next = content.At(*page, "NextCutScene");
    const qvDataCutScene* later = pages.Find(page->NextCutScene);
    // A chain without a loop runs out within as many steps as there are pages, so a page still in
    // hand after that proves a loop. With two pages that name each other, both are reported; a
    // page that merely leads into a loop is reported too.
    for (int steps = 0; later && steps < pages.Size(); ++steps) later = pages.Find(later->NextCutScene);
    next.Require(!later, "the chain never ends");
  }
}

}  // namespace

void RequireStageData(const ContentView& content, const Spot& spot, const qvDataStage& stage) {
  if (stage.RollType == RoleType::Defence) {
    // The stage row does not hold its defence key, so it is worked out from the row's own key: the
    // stage at `ChallengeStageKey(0)` + 3 must have the text "3" as its `StageData` and needs row
    // 3 in `qvDataDefenceList`.
    const int defenceKey = Util::String(content.KeyOf(stage)).AsInt() - ChallengeStageKey(0);
    spot.Require(stage.StageData == Util::String::FromInt(defenceKey), "must be " + std::to_string(defenceKey));
    spot.RequireRow<qvDataDefenceList>(defenceKey);
  } else if (stage.RollType == RoleType::AllKill && !stage.StageData.IsEmpty() &&
             spot.Require(stage.GetBadgeCharacter() != kNoKey, "must be \"BossIndex=KEY\"")) {
    // Reached only when `StageData` is filled in and gives a character; an `AllKill` stage may
    // leave it empty.
    RequireMenuIcon(content, spot.RequireRow<qvDataCharacterList>(stage.GetBadgeCharacter()));
  }
}

void CheckStages(const ContentView& content) {
  CheckWorld(content);
  CheckDefences(content);
  CheckEndlessZones(content);
  CheckCutScenes(content);
}

}  // namespace Pack
