/*
 * Keeps the player record consistent: it mends progress that was read in, then derives level,
 * status, health and potion counts from it. IsComplete has to pass before ClampToValidRanges,
 * which follows the nested records without a null check. CalcCurLevel and CalcItemStatus fill
 * separate parts of the status, and ResetHP turns their sum into full health. AddPotion and
 * UsePotion both end in SetPotion, which refreshes the shown counts and then saves.
 */
#include "qv_code/qv_game/player/qv_info_user.h"

#include <algorithm>

#include "action/runtime/world/action_time_server.h"
#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/achievement_table.h"
#include "qv_code/qv_game/data/character_table.h"
#include "qv_code/qv_game/data/stat_table.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"

namespace {

/// The record keeps its clock in 32 bits, and differences stay right when that wraps.
int WallClockNow() { return static_cast<int>(ActionTimeServer::GetCurTimeSec()); }
// Subtracts in 64 bits and narrows afterwards, so a clock that has wrapped from 2147483647 to
// -2147483648 still gives a difference of 1.
int Difference(int later, int earlier) { return static_cast<int>(std::int64_t{later} - earlier); }

/// The position in the level table of the level that this much experience is in, or else of the last.
int FindLevelPosition(const qvDataLevelList& levels, int exp) {
  // TotalExp is where a level ends, so exactly that much experience is already in the next one.
  // With totals of 100 and 250, 99 gives position 0, 100 gives 1, and 250 stays at 1, the last
  // row. An empty table gives 0 too, so callers must allow for a missing row.
  int position = 0;
  while (position + 1 < levels.Size() && levels.RowAt(position)->TotalExp <= exp) ++position;
  return position;
}

void Clamp(int& value, int low, int high) { value = std::clamp(value, low, high); }

// Unlike Clamp, this sends a stray value to a chosen fallback and not to the nearer end: a
// challenge state of -1 becomes Locked, where the nearer end would be Cleared.
template <class Enum>
void ClampEnum(Enum& value, Enum low, Enum high, Enum otherwise) {
  if (value < low || value > high) value = otherwise;
}

/// A skill that is not one of the hero's gives way to that of its slot.
void MendSkill(int slotKey, qvInfoSkillSlot& slot) {
  Clamp(slot.SkillLevel, 1, kMaxSkillLevel);
  if (slot.SkillDataIndex >= kFirstHeroSkill && slot.SkillDataIndex <= kLastHeroSkill) return;
  slot.SkillDataIndex = kFirstHeroSkill + std::clamp(slotKey, 0, kLastHeroSkill - kFirstHeroSkill);
}

/// A spell that the table does not have gives way to that of the step which was bought.
void MendStat(qvInfoStat& stat) {
  // The step count is clamped first because it picks the replacement spell below.
  Clamp(stat.CurStep, 0, qvDataStat::kStepCount);
  if (stat.CurSpellIndex == kNoSpell || qvResourceManager::Instance()->FindDataSpell(stat.CurSpellIndex)) return;
  const qvDataStat* row = DesignTable<qvDataStatList>().Find(stat.DataIndex);
  // Steps are counted from 1 and entries from 0: three bought steps read entry 2. No step gives
  // -1, which is no entry, so the spell becomes kNoSpell.
  const int entry = stat.CurStep - 1;
  stat.CurSpellIndex = row && row->SpellStep.IsValidIndex(entry) ? row->SpellStep[entry] : kNoSpell;
}

void UnequipWhatIsNotOwned(SavedProgress& progress) {
  for (int& uid : progress.EqusipedItem) {
    if (!progress.Items->Find(uid)) uid = kNoItem;
  }
  for (int& slotKey : progress.EqusipedSkillSlot) {
    if (!progress.SkillSlots->Find(slotKey)) slotKey = kNoKey;
  }
}

}  // namespace

// A negative amount takes away. The sum is made in 64 bits and then held: 5 and -8 give 0, and
// 999,999,990 and 20 give 999,999,999.
int AddToBalance(int balance, int amount) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + amount, 0, kMaxBalance));
}

// Items and Stats may be empty but not null, whereas each world needs its record and there must be
// at least one skill slot.
bool SavedProgress::IsComplete() const {
  if (!Worlds || !Achievements || !SkillSlots || !Items || !Stats) return false;
  for (int world = 0; world < kWorldCount; ++world) {
    if (!Worlds->Find(world)) return false;
  }
  return !SkillSlots->SkillSlotList.IsEmpty();
}

void SavedProgress::ClampToValidRanges() {
  // PotionChargeStartTime is not in this list, since a wrapped clock makes negative values
  // legitimate.
  for (int* count : {&Exp, &Bone, &Ruby, &SilverToken, &GoldToken, &TotalPotion, &InfBestScore, &InfStamina,
                     &LastCollectStarIndex}) {
    Clamp(*count, 0, kMaxBalance);
  }
  // The exchange empties Puzzles while the loop walks the old list. The first copy of a piece is
  // kept, so the order of winning survives: 0, -1, 0 comes back as 0.
  for (const int piece : std::exchange(Puzzles, {})) {
    if (piece >= 0 && piece < kPuzzlePieceCount && !Puzzles.Contains(piece)) Puzzles.Append(piece);
  }
  for (const auto& [index, world] : Worlds->WorldList) {
    for (int& seconds : world->ClearTime) Clamp(seconds, 0, kMaxBalance);
    for (int& stars : world->StarCount) Clamp(stars, 0, kMaxStarsPerStage);
  }
  for (ChallengeState& state : Worlds->ChallengeList) {
    ClampEnum(state, ChallengeState::Cleared, ChallengeState::Locked, ChallengeState::Locked);
  }
  for (const auto& [type, achievement] : Achievements->AchievementList) {
    using enum AchievementProgress;
    ClampEnum(achievement->ProgType, Running, Finished, Running);
    // This bound is the same for all achievements. Whether the row at hand has that step is
    // checked by ClaimAchievement.
    Clamp(achievement->CurLevel, 0, qvDataAchievement::kMostLevels - 1);
    Clamp(achievement->ProgressData, 0, kMaxBalance);
  }
  for (const auto& [key, slot] : SkillSlots->SkillSlotList) MendSkill(key, *slot);
  // The map key wins over the number stored in the item, because worn items are looked up by key
  // but compared by Uid.
  for (const auto& [uid, item] : Items->ItemList) item->Uid = uid;
  for (const qvInfoStatList::Tracks* tracks : {&Stats->PumoList, &Stats->ZiziList}) {
    for (const auto& [type, stat] : *tracks) MendStat(*stat);
  }
  UnequipWhatIsNotOwned(*this);
}

PUMO_REGISTER_PERSISTENT(qvInfoUser);

void qvInfoUser::DefineProperties(Property::PropertyData& table) {
  // The table counts offsets from the whole record, not from its saved part.
  const auto add = [&table]<class Field>(const char* name, Field SavedProgress::*member) {
    // Naming a member through qvInfoUser still yields a pointer into SavedProgress, the class that
    // declares it, hence the cast.
    table.Add(name, static_cast<Field qvInfoUser::*>(member));
  };
  // Every field of SavedProgress has its line here, and a new one needs its own to be registered.
  add("Nickname", &qvInfoUser::Nickname);
  add("Exp", &qvInfoUser::Exp);
  add("Bone", &qvInfoUser::Bone);
  add("Ruby", &qvInfoUser::Ruby);
  add("SilverToken", &qvInfoUser::SilverToken);
  add("GoldToken", &qvInfoUser::GoldToken);
  add("TotalPotion", &qvInfoUser::TotalPotion);
  add("PotionChargeStartTime", &qvInfoUser::PotionChargeStartTime);
  add("InfBestScore", &qvInfoUser::InfBestScore);
  add("InfStamina", &qvInfoUser::InfStamina);
  add("InfStaminaDay", &qvInfoUser::InfStaminaDay);
  add("LastConnectDay", &qvInfoUser::LastConnectDay);
  add("LastCollectStarIndex", &qvInfoUser::LastCollectStarIndex);
  add("Puzzles", &qvInfoUser::Puzzles);
  add("EqusipedItem", &qvInfoUser::EqusipedItem);
  add("EqusipedSkillSlot", &qvInfoUser::EqusipedSkillSlot);
  add("Worlds", &qvInfoUser::Worlds);
  add("Achievements", &qvInfoUser::Achievements);
  add("SkillSlots", &qvInfoUser::SkillSlots);
  add("Items", &qvInfoUser::Items);
  add("Stats", &qvInfoUser::Stats);
}

// If the level row or the hero's status is missing, the values that it would set stay as they
// were.
void qvInfoUser::CalcCurLevel() {
  const auto& levels = DesignTable<qvDataLevelList>();
  const int position = FindLevelPosition(levels, Exp);
  if (qvDataLevel* level = levels.RowAt(position)) {
    // The first level has no row before it and counts from 0. With totals of 100 and 250, an Exp
    // of 130 lies in the second level with ExpInLevel 30.
    const qvDataLevel* previous = levels.RowAt(position - 1);
    UserLevel = levels.Rows.KeyAtIndex(position);
    ExpInLevel = Exp - (previous ? previous->TotalExp : 0);
    CurDataLevel = level;
    level->GetLevelStatus(&LevelStatus);
  }
  if (const qvDataCharacter* hero = DesignTable<qvDataCharacterList>().Find(kHeroCharacter); hero && hero->Status) {
    BaseStatus = *hero->Status + qvInfoStatList::GetBonus(Stats->PumoList);
  }
  // ItemStatus enters the sum as it last stood, so a change of equipment needs UpdateStatus as
  // well.
  ResetHP();
}

int qvInfoUser::GetLevel(int exp) {
  const auto& levels = DesignTable<qvDataLevelList>();
  return levels.Size() == 0 ? 1 : levels.Rows.KeyAtIndex(FindLevelPosition(levels, exp));
}

float qvInfoUser::GetLevelProgress() const {
  if (UserLevel >= kMaxPlayerLevel) return 1;
  // Also keeps the division below from a divisor of 0.
  if (!CurDataLevel || CurDataLevel->LevelExp <= 0) return 0;
  return std::clamp(static_cast<float>(ExpInLevel) / static_cast<float>(CurDataLevel->LevelExp), 0.f, 1.f);
}

void qvInfoUser::CalcItemStatus() {
  // Starting from an empty status keeps repeated calls from piling up the same bonuses.
  ItemStatus = DataStatus();
  for (const int uid : EqusipedItem) {
    const qvInfoItem* item = uid == kNoItem ? nullptr : Items->Find(uid);
    const qvDataItem* row = item ? item->GetRow() : nullptr;
    if (row) ItemStatus += qvResourceManager::Instance()->GetSpellStatus(row->SpellIndex);
  }
}

void qvInfoUser::UpdateStatus() {
  CalcItemStatus();
  ResetHP();
}

void qvInfoUser::ResetHP() { HP = MaxHP = static_cast<int>(GetTotalStatus().MaxHealth); }

void qvInfoUser::CalcPotionTime() {
  // The date is that of the login, so a day that turns during play refills at the next start.
  if (InfStaminaDay != DayOfYear) {
    InfStaminaDay = DayOfYear;
    InfStamina = kDailyEntries;
  }

  const int now = WallClockNow();
  const int elapsed = Difference(now, PotionChargeStartTime);
  if (elapsed <= kPotionRechargeSeconds) {
    // A clock that was set back gives a negative elapsed time, which is shown as a full wait of
    // 900 seconds.
    PotionRemainSec = kPotionRechargeSeconds - std::max(elapsed, 0);
    UpdatePotionCount();
    return;
  }
  // After 2000 seconds, two potions are due and 200 seconds count towards the third: 700 remain,
  // and the start moves to 200 seconds ago.
  const int intoNext = elapsed % kPotionRechargeSeconds;
  PotionRemainSec = kPotionRechargeSeconds - intoNext;
  PotionChargeStartTime = Difference(now, intoNext);
  // Comes last, because it saves the new start time and sets PotionRemainSec to 0 if the stock is
  // now full.
  AddPotion(elapsed / kPotionRechargeSeconds, true);
}

void qvInfoUser::AddPotion(int count, bool capped) {
  // A capped gain never lowers a stock that is already above full: 3 and 4 more give 5, but 8
  // stays 8.
  const int limit = capped ? std::max(TotalPotion, kFullPotions) : kMaxBalance;
  SetPotion(std::min(AddToBalance(TotalPotion, count), limit));
}

void qvInfoUser::SetPotion(int count) {
  TotalPotion = count;
  UpdatePotionCount();
  qvNetManager::Instance()->SyncAssets();
}

void qvInfoUser::UsePotion(int count) {
  if (TotalPotion == 0) return;
  const int remaining = AddToBalance(TotalPotion, -count);
  // A recharge begins only when the stock drops below full and none is running: going from 6 to 5
  // starts nothing, from 5 to 4 starts 900 seconds, and a further potion leaves the running clock
  // alone.
  if (remaining < kFullPotions && PotionRemainSec < 1) {
    PotionRemainSec = kPotionRechargeSeconds;
    PotionChargeStartTime = WallClockNow();
  }
  SetPotion(remaining);
}

// A stock of 7 shows 5 icons and an overflow of 2, a stock of 5 an overflow of 0, and a stock of 4
// kNoOverflow.
void qvInfoUser::UpdatePotionCount() {
  const bool isFull = TotalPotion >= kFullPotions;
  PotionCount = std::min(TotalPotion, kFullPotions);
  PotionOverflow = isFull ? TotalPotion - kFullPotions : kNoOverflow;
  if (isFull) PotionRemainSec = 0;
}

// Searches LobbyList alone, and gives null when no entry has the id.
SmartPtr<qvInfoFriend> qvInfoUser::GetFriend(const Util::String& id) const {
  for (const SmartPtr<qvInfoFriend>& entry : LobbyList->results) {
    if (entry->FBId == id) return entry;
  }
  return nullptr;
}
