#pragma once

#include <array>

#include "platform/engine/sprite.h"
#include "qv_code/qv_game/data/table_keys.h"

/// The stars of a stage, from the first to the third.
using StarRow = std::array<Engine::Sprite*, kMaxStarsPerStage>;

inline void ShowStars(const StarRow& row, int count) {
  for (int index = 0; index < kMaxStarsPerStage; ++index) row[index]->setVisible(index < count);
}
