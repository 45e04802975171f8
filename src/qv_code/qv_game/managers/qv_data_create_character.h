#pragma once

#include "action/runtime/managers/creation_requests.h"
#include "qv_code/qv_game/player/qv_info_skill_slot.h"

/// The type of blueprint that a character is made from: the heroes have one of their own.
const char* BlueprintOf(int characterKey);

/// What `qvUtilManager::CreateCharacter` is asked to make: a character, with its skills.
struct qvDataCreateCharacter : DataCreateCharacter {
  /// Adds, at level 1, the skills that the character table lists for that character.
  void MakeSkillSlots(int characterKey);

  Util::Map<int, SmartPtr<qvInfoSkillSlot>> SkillSlots;  ///< By the slot that an input or an AI starts them from.
};
