#pragma once

/// What the util manager needs to know to make the things that only the game can make.

#include "action/data/blueprint_type.h"
#include "action/data/data_status.h"
#include "framework/game/object_kind.h"
#include "framework/math/float3.h"
#include "framework/util/string.h"

namespace Game {
class GameObject;
}

/// A character. The game's form of the request adds its skills.
struct DataCreateCharacter {
  virtual ~DataCreateCharacter() = default;

  Util::String BlueprintType = ::BlueprintType::kFighter.Name();
  int CharIndex = -1;  ///< Its key in the character table.
  Math::float3 Position;
  int Level = 1;
  ::Team Team = ::Team::Neutral;
  Util::String DefaultCtrlClass;  ///< The controller, if its row names none.
  bool RandomDrawOffset = false;  ///< It is drawn a little higher or lower, so that a crowd does not stand in line.
  bool FlipX = false;
  DataStatus ItemStatus;
  DataStatus LevelStatus;
};

/// An animation of the effect player.
struct DataCreateEffect {
  Util::String FXName;      ///< A sound to go with it, if any.
  Util::String EffectName;  ///< "file/animation".
  int LoopCount = 1;        ///< 0 plays until it is removed.
  Game::GameObject* Owner = nullptr;
  Math::float3 Position;  ///< Counts only without an owner, which it would follow.
};
