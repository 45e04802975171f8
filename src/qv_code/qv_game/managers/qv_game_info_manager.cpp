/*
 * Builds the progress of a new player from the design tables and applies what is gained and spent
 * to the player record. The record and the stage result exist from `OnActivate` on, and the other
 * methods rely on that. Experience may lead to a new level, which pays rewards, informs the hero
 * and saves; levels, bones and equipment also move achievements on, and these send a notice to the
 * scene when their target is reached. Balances change through `AddToBalance`.
 */
#include "qv_code/qv_game/managers/qv_game_info_manager.h"

#include "action/messages/hud_messages.h"
#include "action/messages/status_messages.h"
#include "action/runtime/managers/level_manager.h"
#include "framework/game/game_object.h"
#include "framework/game/game_object_manager.h"
#include "framework/io/log.h"
#include "qv_code/qv_game/data/achievement_table.h"
#include "qv_code/qv_game/data/defence_tables.h"
#include "qv_code/qv_game/data/stat_table.h"
#include "qv_code/qv_game/managers/analytics.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/rules/rewards.h"

namespace {

constexpr int kSkillsBoughtFromTheStart = 2;

// Each part is created, though empty, so that the record has no null part before real progress is
// set.
SavedProgress EmptyProgress() {
  return {.Worlds = qvInfoWorld::Create(),
          .Achievements = qvInfoAchievementList::Create(),
          .SkillSlots = qvInfoSkillSlotList::Create(),
          .Items = qvInfoItemList::Create(),
          .Stats = qvInfoStatList::Create()};
}

void AddStartingWorlds(qvInfoWorld& worlds) {
  for (int world = 0; world < kWorldCount; ++world) {
    // Only world 0 is open at the start; of the challenges below, only the first.
    worlds.WorldList.Add(world, qvInfoWorldUnit::Create())->IsOpen = world == 0;
  }
  for (int challenge = 0; challenge < DesignTable<qvDataDefenceList>().Rows.Size(); ++challenge) {
    worlds.ChallengeList.Append(challenge == 0 ? ChallengeState::Open : ChallengeState::Locked);
  }
}

void AddStartingSkills(qvInfoSkillSlotList& skills) {
  // List keys count from 0 while table keys start at `kFirstHeroSkill`: key 1 stands for table row
  // `kFirstHeroSkill` + 1. Keys 0 and 1 are bought from the start.
  for (int key = 0; kFirstHeroSkill + key <= kLastHeroSkill; ++key) {
    qvInfoSkillSlot& slot = *skills.SkillSlotList.Add(key, qvInfoSkillSlot::Create());
    slot.SkillDataIndex = kFirstHeroSkill + key;
    slot.IsBuy = key < kSkillsBoughtFromTheStart;
  }
}

void AddStartingAchievements(qvInfoAchievementList& achievements) {
  const auto& rows = DesignTable<qvDataAchievementList>().Rows;
  for (int position = 0; position < rows.Size(); ++position) {
    // The type is the row's position and not its key, so the rows must stand in the order of the
    // enum. The third row, at position 2, belongs to the type with value 2.
    const auto type = static_cast<AchievementType>(position);
    achievements.AchievementList.Add(type, qvInfoAchievement::Create())->DataIndex = rows.KeyAtIndex(position);
  }
}

void AddStartingStats(qvInfoStatList& stats) {
  for (const auto& [key, row] : DesignTable<qvDataStatList>().Rows) {
    // Rows of other owners get no track in the record.
    if (row->CharType != StatOwner::Hero && row->CharType != StatOwner::Companion) continue;
    qvInfoStatList::Tracks& tracks = row->CharType == StatOwner::Hero ? stats.PumoList : stats.ZiziList;
    tracks.Add(row->StatType, qvInfoStat::Create())->DataIndex = key;
  }
}

}  // namespace

PUMO_REGISTER(qvGameInfoManager);

void qvGameInfoManager::OnActivate() {
  Super::OnActivate();
  m_user = qvInfoUser::Create();
  m_user->SetProgress(EmptyProgress());
  m_result = qvInfoResult::Create();
}

void qvGameInfoManager::SetupDefaultNewUser() {
  SavedProgress progress = EmptyProgress();
  // The old record is still in place here, so the nickname can be carried over before
  // `SetProgress` replaces it.
  progress.Nickname = m_user->Nickname;
  progress.InfStamina = kDailyEntries;
  AddStartingWorlds(*progress.Worlds);
  AddStartingSkills(*progress.SkillSlots);
  AddStartingAchievements(*progress.Achievements);
  AddStartingStats(*progress.Stats);
  for (int tree = 0; tree < kSkillTreeCount; ++tree) {
    // Each tree starts with its first skill equipped.
    progress.EqusipedSkillSlot[tree] = qvInfoUser::SkillTreeList[tree].front();
  }
  m_user->SetProgress(std::move(progress));
  m_user->UpdatePotionCount();
}

void qvGameInfoManager::AddExp(int exp) {
  // Without level data, or at the highest level, the experience is dropped.
  if (!m_user->CurDataLevel || m_user->UserLevel == kMaxPlayerLevel) return;
  m_user->Exp = AddToBalance(m_user->Exp, exp);
  m_user->ExpInLevel = AddToBalance(m_user->ExpInLevel, exp);

  ActionGame::UpdateLevel notice;
  // The total counts here, not the part within the level: with 90 points, a gain of 15 and a
  // `TotalExp` of 100, the 105 points bring a new level.
  notice.levelUp = m_user->Exp >= m_user->CurDataLevel->TotalExp;
  if (notice.levelUp) {
    UpdateLevelUp();
    ProcessAchievement(AchievementType::PlayerLevel, m_user->UserLevel);
  }
  // Read after `UpdateLevelUp`, so the notice carries the new level.
  notice.level = m_user->UserLevel;
  UtilManager::SendSceneMessage(notice);
}

void qvGameInfoManager::UpdateLevelUp() {
  // One gain may cross several levels. From 3 to 5, the rewards are worked out from both numbers.
  const int previousLevel = m_user->UserLevel;
  m_user->CalcCurLevel();
  // Paid before anything saves, so that no save holds the new level without its rewards.
  GrantLevelRewards(previousLevel, m_user->UserLevel);
  m_user->MaxPotion();

  const int heroId = LevelManager::Instance()->GetPlayerId();
  // The hero may be absent, and then only this message is left out.
  if (Game::GameObject* hero = BaseGameFeature::GameObjectManager::Instance()->FindGameObject(heroId)) {
    ActionGame::UpdateLevel notice;
    notice.levelUp = true;
    notice.level = m_user->UserLevel;
    notice.status = &m_user->LevelStatus;
    hero->SendMsg(notice);
  }
  m_user->IsLevelUp = true;
  Analytics::Report(Analytics::Event::LevelUp, m_user->UserLevel);
  qvNetManager::Instance()->SyncAssets();
}

// For the player level `amount` is the level reached and replaces the progress; for the other
// kinds it is added. With a target of 10, progress 8 and amount 3 make 11, and the reward waits. A
// further 4 make 15 without a second notice, since only a running achievement can reach its
// target.
void qvGameInfoManager::ProcessAchievement(AchievementType kind, int amount) {
  qvInfoAchievement* achievement = m_user->Achievements->Find(kind);
  if (!achievement || achievement->ProgType == AchievementProgress::Finished) return;
  const auto target = achievement->GetTarget(DesignTable<qvDataAchievementList>().Find(achievement->DataIndex));
  if (!target) return;

  const bool isRunning = achievement->ProgType == AchievementProgress::Running;
  if (kind != AchievementType::PlayerLevel) {
    achievement->ProgressData = AddToBalance(achievement->ProgressData, amount);
  } else if (isRunning) {
    achievement->ProgressData = amount;
  }
  if (!isRunning || achievement->ProgressData < *target) return;

  achievement->ProgType = AchievementProgress::RewardWaiting;
  // A new level has a notice of its own.
  if (kind == AchievementType::PlayerLevel) return;
  ActionGame::NotifyAchievement notice;
  notice.achievementId = static_cast<int>(kind);
  UtilManager::SendSceneMessage(notice);
}

void qvGameInfoManager::AddStageBone(int amount) { m_user->StageBone = AddToBalance(m_user->StageBone, amount); }

void qvGameInfoManager::AddTotalBone(int amount) {
  m_user->Bone = AddToBalance(m_user->Bone, amount);
  ProcessAchievement(AchievementType::BonesGained, amount);
}

void qvGameInfoManager::UseTotalBone(int cost) {
  if (cost > m_user->Bone) g_error("UseTotalBone is small than zero\n");
  // Does not go through `AddTotalBone`, which would count the expense towards the achievement for
  // bones gained.
  m_user->Bone = AddToBalance(m_user->Bone, -cost);
}

void qvGameInfoManager::AddRuby(int amount) { m_user->Ruby = AddToBalance(m_user->Ruby, amount); }

// No achievement counts rubies, so spending can be a negative gain.
void qvGameInfoManager::UseRuby(int cost) { AddRuby(-cost); }

void qvGameInfoManager::AddToken(int amount) { m_user->SilverToken = AddToBalance(m_user->SilverToken, amount); }

void qvGameInfoManager::AddGoldToken(int amount) { m_user->GoldToken = AddToBalance(m_user->GoldToken, amount); }

void qvGameInfoManager::AddItem(int itemKey) {
  const qvDataItem* item = DesignTable<qvDataItemList>().Find(itemKey);
  if (!item || m_user->IsInventoryFull()) return;
  // An item without an equipment slot is a currency, and only its count is used.
  if (item->GetInvenItemType() != kNoEquipmentSlot) return AddEquipment(itemKey);

  switch (item->GetCurrency()) {
    case AssetType::Bone:
      AddTotalBone(item->ItemCount);
      Analytics::Earn(AssetType::Bone, "reward_stage", item->ItemCount);
      break;
    case AssetType::Ruby: AddRuby(item->ItemCount); break;
    case AssetType::SilverToken: AddToken(item->ItemCount); break;
    case AssetType::Potion: m_user->AddPotion(item->ItemCount, false); break;
    // Gold tokens are paid out by the result screen of a challenge alone.
    default: break;
  }
}

void qvGameInfoManager::AddEquipment(int itemKey) {
  const auto item = qvInfoItem::Create();
  item->DataIndex = itemKey;
  item->IsNewItem = true;
  // Draws again until the number is free, because `Uid` is the key in the inventory. The
  // assignment inside the condition leaves the tested number in the item.
  while (m_user->Items->Find(item->Uid = qvUtilManager::RandomInt())) {
    g_printf("qvGameInfoManager::AddItem - Same UUID! %d \n", item->Uid);
  }
  m_user->Items->ItemList.Add(item->Uid, item);
  ProcessAchievement(AchievementType::EquipmentGained, 1);
}

bool qvGameInfoManager::AddPuzzle(int id) {
  // A piece is listed at most once.
  if (m_user->Puzzles.Contains(id)) return false;
  m_user->Puzzles.Append(id);
  return true;
}

void qvGameInfoManager::SetCutSCeneInfo(int index, const Util::String& sceneName) {
  // Set together, so that a cut scene is not followed by the scene meant for an earlier one.
  CutSceneId = index;
  NextSceneName = sceneName;
}
