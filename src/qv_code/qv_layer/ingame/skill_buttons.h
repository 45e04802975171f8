#pragma once

#include <array>

#include "platform/engine/geometry.h"
#include "qv_code/qv_game/player/qv_info_user.h"

class CmpStateSkill;
namespace Engine {
class Bindings;
class ControlButton;
class Node;
class ProgressTimer;
}  // namespace Engine
namespace Game {
class GameObject;
}

/// The HUD's buttons for the hero's equipped skills, with their cooldowns. A layout may leave any of them out.
class SkillButtons {
 public:
  // The names that its layout uses.
  static constexpr const char* kButtons = "ctrlSkill%d";

  void DeclareBindings(Engine::Bindings& bind);
  /// Hides them all, until there is a hero.
  void Init();

  /// Gives the buttons the pictures of his skills. Those that have a skill gather at the end of the row.
  void SetHero(Game::GameObject& hero);
  /// The tutorial keeps the buttons away until it comes to them.
  void SetAvailable(bool available);
  void UpdateCooldowns(Game::GameObject& hero) const;

 private:
  struct Slot {
    void Show(const CmpStateSkill& skill);

    Engine::ControlButton* button = nullptr;
    Engine::Node* cooldownHolder = nullptr;
    Engine::ProgressTimer* cooldown = nullptr;
    Engine::Vec2 home;  ///< Where the layout has the button.
    bool hasSkill = false;
  };

  void GatherAtTheEnd();

  std::array<Slot, kSkillTreeCount> m_slots;
  bool m_available = true;
};
