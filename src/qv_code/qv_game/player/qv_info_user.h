#pragma once

#include <array>
#include <cstdint>

#include "action/data/data_status.h"
#include "qv_code/qv_game/data/item_tables.h"
#include "qv_code/qv_game/data/level_table.h"
#include "qv_code/qv_game/player/qv_info_achievement.h"
#include "qv_code/qv_game/player/qv_info_friend.h"
#include "qv_code/qv_game/player/qv_info_item.h"
#include "qv_code/qv_game/player/qv_info_skill_slot.h"
#include "qv_code/qv_game/player/qv_info_stat.h"
#include "qv_code/qv_game/player/qv_info_world.h"

/// Recharging stops at this many potions; rewards go beyond it.
inline constexpr int kFullPotions = 5;
inline constexpr int kPotionRechargeSeconds = 900;
/// How many challenges and endless runs can be started on one day.
inline constexpr int kDailyEntries = 3;
inline constexpr int kSkillTreeCount = 3;
inline constexpr int kSkillsPerTree = 3;
/// No balance or count grows beyond this, so the sum of two always fits an int.
inline constexpr int kMaxBalance = 999'999'999;

/// The part of the player record that goes into the save file and the cloud copy. A load replaces all of it, the
/// nested records too, so keep no pointer to one of those.
struct SavedProgress {
  /// Whether it has the worlds and skills that every player has. A file without them is no save, however well formed.
  bool IsComplete() const;
  /// Brings what was read from outside into the ranges that the game counts on.
  void ClampToValidRanges();

  Util::String Nickname;
  int Exp = 0;

  // Balances.
  int Bone = 0;
  int Ruby = 0;
  int SilverToken = 0;
  int GoldToken = 0;
  int TotalPotion = kFullPotions;
  int PotionChargeStartTime = 0;  ///< When the running recharge began, in seconds since 1970.

  // Challenges and endless runs.
  int InfBestScore = 0;    ///< The longest run, in hundredths of a metre.
  int InfStamina = 0;      ///< The entries left today.
  int InfStaminaDay = 0;   ///< The day of the year on which they were refilled.
  int LastConnectDay = 0;  ///< Kept in the file, without effect.

  // Collections.
  int LastCollectStarIndex = 0;  ///< The next reward of the star chain.
  Util::Array<int> Puzzles;      ///< The pieces, in the order in which they were won.

  // What the hero takes into a stage.
  std::array<int, kEquipmentSlotCount> EqusipedItem{kNoItem, kNoItem, kNoItem, kNoItem};  ///< A `Uid` per item type.
  std::array<int, kSkillTreeCount> EqusipedSkillSlot{kNoKey, kNoKey, kNoKey};             ///< A slot key per tree.

  // Never null in the record of the game info manager.
  SmartPtr<qvInfoWorld> Worlds;
  SmartPtr<qvInfoAchievementList> Achievements;
  SmartPtr<qvInfoSkillSlotList> SkillSlots;
  SmartPtr<qvInfoItemList> Items;
  SmartPtr<qvInfoStatList> Stats;
};

/// Everything that the game knows about the player: the saved progress, what follows from it, and the choices and
/// notices that pass from one screen to the next. `PlayerRecord()` is the one in use.
class qvInfoUser : public qvInfoObject, public SavedProgress {
  PUMO_CLASS(qvInfoUser, qvInfoObject);

 public:
  static void DefineProperties(Property::PropertyData& table);

  static constexpr int kNoOverflow = -1;
  static constexpr int kNoRank = -1;

  void SetProgress(SavedProgress progress) { SavedProgress::operator=(std::move(progress)); }

  // Level and status.
  /// Derives the level, the base and level status, and full health.
  void CalcCurLevel();
  static int GetLevel(int exp);
  /// How much of the level's experience the player has, from 0 to 1. The top level is always full.
  float GetLevelProgress() const;
  void CalcItemStatus();
  /// After a change of equipment: the item status, and full health.
  void UpdateStatus();
  void ResetHP();
  DataStatus GetTotalStatus() const { return BaseStatus + LevelStatus + ItemStatus; }

  // Potions. Whatever changes the stock saves the record.
  /// Counts the potions that came while the game was away, and refills the daily entries on a new day.
  void CalcPotionTime();
  void AddPotion(int count, bool capped);
  void MaxPotion() { AddPotion(kFullPotions, true); }
  void SetPotion(int count);
  /// The caller has checked the stock.
  void UsePotion(int count);
  void UpdatePotionCount();

  bool IsInventoryFull() const { return Items->ItemList.Size() >= InventorySize; }
  SmartPtr<qvInfoFriend> GetFriend(const Util::String& id) const;

  // What follows from the saved progress.
  int HP = 0;
  int MaxHP = 0;
  int UserLevel = 1;
  int ExpInLevel = 0;
  SmartPtr<qvDataLevel> CurDataLevel;
  DataStatus BaseStatus;  ///< The hero's own, with his raised stats.
  DataStatus LevelStatus;
  DataStatus ItemStatus;

  // The potions as they are shown.
  int PotionCount = 0;               ///< The icons.
  int PotionOverflow = kNoOverflow;  ///< How many more than a full stock there are, once it is full.
  int PotionRemainSec = 0;           ///< Until the next one; 0 while none is recharging.
  Util::String PotionTimeText;

  // The local date of the login.
  int Year = 0;
  int Month = 0;
  int Day = 0;
  int DayOfYear = 0;
  std::int64_t LoginTime = 0;

  // The way into a stage.
  int SelectWorldIndex = 0;
  int SelectStageIndex = 0;
  int SelectStageId = kNoKey;  ///< A stage key that goes before the two above: a challenge's, say.
  Util::Array<int> PlayItemList;
  int StageBone = 0;  ///< Picked up in the stage in play.

  // Left for a menu to act on.
  bool IsLevelUp = false;
  int RewardPuzzleIndex = kNoKey;
  int SelectProductIndex = kNoKey;

  // What the tutorial allows so far.
  bool IsTutorial = false;
  bool EnableMove = true;
  bool EnableHitObject = true;
  bool EnableCounter = true;

  // The lobby's. A local account leaves them empty.
  SmartPtr<qvInfoFriendList> LobbyList = qvInfoFriendList::Create();
  SmartPtr<qvInfoFriendList> TopUserList = qvInfoFriendList::Create();
  SmartPtr<qvInfoFriendList> UserList = qvInfoFriendList::Create();
  int MyRank = kNoRank;
  Util::String SocialId;

  /// The slot keys of each skill tree, in the order in which they open.
  static constexpr std::array<std::array<int, kSkillsPerTree>, kSkillTreeCount> SkillTreeList{
      {{0, 8, 4}, {1, 7, 3}, {2, 5, 6}}};
  int InventorySize = 30;
};

/// `balance + amount`, held between 0 and `kMaxBalance`.
int AddToBalance(int balance, int amount);
