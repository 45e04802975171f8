#pragma once

/// The types of `blueprints.xml` that the game makes objects of. An object's sprite definition has the same name,
/// but for the fighters', which their character rows name.
namespace BlueprintType {

inline constexpr const char* kHero = "pumo";
inline constexpr const char* kFighter = "character";
inline constexpr const char* kProjectile = "projectile";
inline constexpr const char* kItem = "item";
inline constexpr const char* kObstacle = "obstacle";
inline constexpr const char* kEffect = "effect";
/// An animation of the effect player, such as a sparkle or an aura.
inline constexpr const char* kSheetEffect = "ss_effect";

inline constexpr const char* kAll[] = {kHero, kFighter, kProjectile, kItem, kObstacle, kEffect, kSheetEffect};

}  // namespace BlueprintType
