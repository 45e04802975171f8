#pragma once

/// What the player buys for bones to grow stronger: skills, their levels, and the steps of stats. A purchase saves the
/// record.

#include <optional>

class qvDataSkill;
class qvDataSkillLevel;
class qvDataSkillSlot;
class qvDataStat;
class qvInfoSkillSlot;
class qvInfoStat;

/// How a purchase ends. Only `Done` changes anything.
enum class Training {
  Done,
  NotEnoughBones,
  NothingToBuy,  ///< The player has it all, or the tables don't know it.
};

// Skills. A row that the tables lack is null.
inline constexpr int kNoSkillTree = -1;
int FindSkillTree(int slotKey);
const qvDataSkillSlot* GetSkillOffer(const qvInfoSkillSlot& slot);
const qvDataSkill* GetSkill(const qvInfoSkillSlot& slot);
/// Null at the highest level too.
const qvDataSkillLevel* GetNextSkillLevel(const qvInfoSkillSlot& slot);

/// The player's level is not looked at: the skill screen offers only what it allows.
Training LearnSkill(int slotKey);
/// A skill can be raised before it is learnt.
Training RaiseSkill(int slotKey);

// Stats.
struct StatStep {
  int spell;
  int price;
};

const qvDataStat* GetStatRow(const qvInfoStat& stat);
/// Steps count from 1. Nothing for one that the stat doesn't have.
std::optional<StatStep> GetStatStep(const qvInfoStat& stat, int step);
Training RaiseStat(qvInfoStat& stat);
