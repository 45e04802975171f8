#pragma once

#include "platform/engine/code_name.h"

/// The types of `blueprints.xml` that the game makes objects of. An object's sprite definition has the same name,
/// but for the fighters', which their character rows name.
namespace BlueprintType {

using Engine::CodeName;

inline const CodeName kHero{CodeName::Blueprint, "pumo"};
inline const CodeName kFighter{CodeName::Blueprint, "character"};
inline const CodeName kProjectile{CodeName::Blueprint, "projectile"};
inline const CodeName kItem{CodeName::Blueprint, "item"};
inline const CodeName kObstacle{CodeName::Blueprint, "obstacle"};
inline const CodeName kEffect{CodeName::Blueprint, "effect"};
/// An animation of the effect player, such as a sparkle or an aura.
inline const CodeName kSheetEffect{CodeName::Blueprint, "ss_effect"};

}  // namespace BlueprintType
