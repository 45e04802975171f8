#pragma once

/// The z-order of the things in a stage; higher is in front.
namespace DrawOrder {

inline constexpr int kBackground = -5;
inline constexpr int kMap = -1;
// Characters spread over the hundred orders that follow their side's.
inline constexpr int kEnemies = 100;
inline constexpr int kHeroes = 200;
inline constexpr int kItem = 200;
inline constexpr int kProjectile = 300;
/// Every sprite starts here, and stays if its object names no order.
inline constexpr int kEffect = 800;

}  // namespace DrawOrder
