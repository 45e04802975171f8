#pragma once

/// The small animated pieces over a stage. Their looks are their layouts'; the HUD decides when each is shown.

#include <array>

#include "qv_code/qv_game/data/achievement_table.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

inline const LayoutFile kInGameLayout{"ccb_data/ingame.ccbi"};

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

/// A piece that shows a number.
class HudNumber : public qvCCBLayerBase {
 public:
  /// Shows the piece with this text, and runs "play".
  void ShowText(std::string_view text);

 protected:
  Engine::Label* m_label = nullptr;
};

/// The number that floats up from a hit.
class qvCCBLayerAniDamage : public HudNumber {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;
};

/// The number that floats up from a bone that was picked up.
class qvCCBLayerAniGetBone : public HudNumber {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
};

/// A counter that jumps when it changes: the combo, or the attackers that are left in a wave.
class qvCCBLayerAniCombo : public HudNumber {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;
};

/// The flash of a critical hit.
class qvCCBLayerAniCritical : public qvCCBLayerBase {};

/// The boss's face and health.
class qvCCBLayerBossBar : public qvCCBLayerBase {
 public:
  // The names that its layout uses.
  static constexpr const char* kBar = "sprBossBar";

  /// Its owner runs it when the boss is hit.
  static constexpr const char* kHitTimeline = "boss_damage";

  void DeclareBindings(Engine::Bindings& bind) override;

  /// A key without a row changes nothing.
  void SetBossIcon(int characterKey);
  /// From 0 to 1.
  void SetBossHpRate(float rate);

 private:
  Engine::Sprite* m_bar = nullptr;
  Engine::Sprite* m_icon = nullptr;
};

/// Announces a step of an achievement, and hides itself again.
class qvCCBLayerAchievement : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;

  void ShowAchievement(AchievementType kind);

 private:
  void OnAnimEnd();

  Engine::Label* m_name = nullptr;
  std::array<Engine::Sprite*, qvDataAchievement::kMostLevels> m_stars{};
};

/// The banners of a stage's start, boss and end. Each is a timeline, which the scene's states run.
class qvCCBLayerInGame : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings&) override {}
  void InitLayer() override { setVisible(true); }
};
