#pragma once

/// Messages that change an actor's numbers: spells, bonuses and levels.

#include "action/data/action_ids.h"
#include "framework/core/smart_ptr.h"
#include "framework/game/game_object.h"
#include "framework/messaging/message.h"

class DataStatus;

namespace ActionGame {

/// Casts a spell of the spell table on the actor.
struct AddSpell : Messaging::MessageOf<AddSpell> {
  SmartPtr<Game::GameObject> target;
  int spellIndex = kNoSpell;
  float duration = 0;         ///< Seconds; 0 takes the spell's own time.
  bool endsWithAnim = false;  ///< It ends at the actor's next AnimEnd.
  float scale = 1;
  int spellId = kNoSpell;         ///< Reply: the id of this one casting, for RemoveSpell.
  int statusTarget = kNoStateId;  ///< The state that gets the spell's skill rates, or kAllSkillStates.
};

/// Ends one casting of a spell.
struct RemoveSpell : Messaging::MessageOf<RemoveSpell> {
  int spellId = kNoSpell;
};

/// Ends every casting of a spell.
struct RemoveSpellByIndex : Messaging::MessageOf<RemoveSpellByIndex> {
  int spellIndex = kNoSpell;
};

/// Adds a status block to the actor for good.
struct AddStatus : Messaging::MessageOf<AddStatus> {
  const DataStatus* status = nullptr;
};

/// The player has gained experience. It goes to the current scene and, with a new level, to the hero.
struct UpdateLevel : Messaging::MessageOf<UpdateLevel> {
  bool levelUp = false;
  int level = -1;
  const DataStatus* status = nullptr;  ///< What the new level contributes.
};

/// A spell has healed the actor.
struct NotifyUpdateInfo : Messaging::MessageOf<NotifyUpdateInfo> {
  int value = -1;
};

}  // namespace ActionGame
