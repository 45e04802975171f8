#pragma once

#include <array>

#include "qv_code/qv_game/data/table_keys.h"

class qvDataSkillLevel;
class qvInfoSkillSlot;
namespace Engine {
class Bindings;
class Label;
class MenuItemImage;
class Sprite;
}  // namespace Engine

/// The skill screen's panel on one skill: what it does, its level, and what the next level gives and costs.
class SkillDetails {
 public:
  void DeclareBindings(Engine::Bindings& bind);
  void StyleLabels();
  /// False, and the panel stays as it was, when the tables lack something of it.
  bool Show(const qvInfoSkillSlot& slot);

 private:
  /// Null at the highest level.
  void ShowNextLevel(const qvDataSkillLevel* next);
  void ShowBonus(int spellId);

  Engine::MenuItemImage* m_icon = nullptr;
  Engine::Label* m_name = nullptr;
  Engine::Label* m_description = nullptr;
  Engine::Label* m_level = nullptr;
  std::array<Engine::Sprite*, kMaxSkillLevel> m_levelMarks{};

  Engine::Label* m_nextLevel = nullptr;
  Engine::Sprite* m_arrow = nullptr;
  Engine::Sprite* m_bonusIcon = nullptr;
  Engine::Label* m_bonus = nullptr;
  Engine::Sprite* m_priceIcon = nullptr;
  Engine::Label* m_price = nullptr;
  Engine::MenuItemImage* m_raiseButton = nullptr;
};
