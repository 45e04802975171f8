#pragma once

#include <array>

#include "action/data/input_id.h"
#include "action/messages/hud_messages.h"
#include "action/messages/stage_messages.h"
#include "action/messages/status_messages.h"
#include "qv_code/qv_game/data/play_spell_table.h"
#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/ingame/enemy_health_bars.h"
#include "qv_code/qv_layer/ingame/hud_pieces.h"
#include "qv_code/qv_layer/ingame/progress_track.h"
#include "qv_code/qv_layer/ingame/skill_buttons.h"

inline const LayoutFile kPlayLayout{"ccb_data/ingame_play.ccbi"};

class qvUserInfo;
namespace Engine {
class MenuItemImage;
}

/// The controls that the tutorial switches on and off together.
enum class ControlGroup { Move = 0, Attack = 1, Evade = 2, Skills = 3 };

/// The heads-up display of a stage. Its controls carry their inputs as tags, and hand them to the input manager; its
/// read-outs follow the stage in each frame, and the notices that are sent to the scene.
class qvCCBLayerPlay : public qvCCBLayerBase {
 public:
  // The names that its layout uses. A look is a timeline that shows what a kind of stage needs.
  static constexpr const char* kLeftControl = "ctrlLeft";
  static constexpr const char* kRightControl = "ctrlRight";
  static constexpr const char* kAttackControl = "ctrlNormalAttack";
  static constexpr const char* kEvadeControl = "ctrlEvade";
  static constexpr const char* kSkillSelector = "onSkill";
  static constexpr const char* kCompanionBar = "sprHpDeru";
  static constexpr const char* kEnemyBars = "nodeEnemryHP";
  static constexpr const char* kClock = "numTime";
  static constexpr const char* kStars = "sptStar%d";
  static constexpr const char* kDistance = "labelDist";
  static constexpr const char* kAttackersLeft = "ccbScore";
  static constexpr const char* kDamageNumbers = "ccbAniDamage%d";
  static constexpr const char* kCombo = "ccbAniCombo";
  static constexpr const char* kCriticalMark = "ccbAniCri";
  static constexpr const char* kBoneGain = "ccbAniGetBone";
  static constexpr const char* kTimeGain = "ccbAniNotify";
  static constexpr const char* kDefaultLook = "timeline_default";
  static constexpr const char* kDefenceLook = "timeline_defence";
  static constexpr const char* kEndlessLook = "timeline_infinite";
  static constexpr const char* kTutorialLook = "timeline_tutorial";

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void InitLayer() override;
  void EndLayer() override;
  void UpdateLayer(float dt) override;
  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;

  void SetEnableCtrl(ControlGroup group, bool enabled);
  /// Whether the control that sends this input is switched on.
  bool IsInputEnabled(InputId input) const;

  // The move buttons follow the finger, so that it can slide from one to the other.
  void onTouchesBegan(const Engine::Touches& touches, Engine::Event* event) override { onTouchesMoved(touches, event); }
  void onTouchesMoved(const Engine::Touches& touches, Engine::Event* event) override;
  void onTouchesEnded(const Engine::Touches& touches, Engine::Event* event) override;
  void onTouchesCancelled(const Engine::Touches& touches, Engine::Event* event) override {
    onTouchesEnded(touches, event);
  }

 private:
  // Setting up.
  void ShowPlayItems();
  void ArrangeFor(RoleType mode);

  // The pieces that float over the fight, each with the handler that hides it when its timeline ends.
  template <class Function>
  void ForEachFloatingPiece(Function function);
  void OnAniEndDamage();
  void OnAniEndCri();
  void OnAniEndGetBone();
  void OnAniEndNotify();

  // Controls.
  void onSkill(Engine::Ref* sender, Engine::ControlEvent event);
  void OnSelectPlayItem(Engine::Ref* sender);
  bool IsEnabled(ControlGroup group) const { return m_enabledGroups[static_cast<size_t>(group)]; }

  // Read-outs.
  void ShowClock();
  void ShowStageBones();

  // Notices, in qv_ccb_layer_play_messages.cpp. Those that answer say whether they consume the message.
  bool OnDamage(const ActionGame::UINotifyDamage& notice);
  void ShowHitOnEnemy(const ActionGame::UINotifyDamage& notice);
  void ShowCompanionHealth(int health, int maxHealth);
  void OnLoadStage();
  void OnGetItem(const ActionGame::UINotifyGetItem& notice);
  void OnCombo(const ActionGame::UIShowCombo& notice);
  bool OnSetPlayer(const ActionGame::NotifySetPlayer& notice);
  void OnUpdateLevel(const ActionGame::UpdateLevel& notice);
  void OnBoss(const ActionGame::NotifyBoss& notice);
  void OnRoleEvent(const ActionGame::NotifyRoleEvent& notice);
  void OnAchievement(const ActionGame::NotifyAchievement& notice);
  void OnSpawn(const ActionGame::NotifySpawn& notice);
  bool OnDead(const ActionGame::NotifyDead& notice);
  void OnGameEvent(const ActionGame::NotifyGameEvent& notice);

  // Controls.
  std::array<Engine::ControlButton*, 2> m_moveButtons{};
  Engine::ControlButton* m_attackButton = nullptr;
  Engine::ControlButton* m_evadeButton = nullptr;
  SkillButtons m_skillButtons;
  Engine::Sprite* m_skillCover = nullptr;  ///< The first skill holder's cover, which the layout names; bound only.
  std::array<Engine::MenuItemImage*, qvDataPlaySpellList::kOfferedCount> m_playItemButtons{};
  std::array<bool, 4> m_enabledGroups{true, true, true, true};

  // Health.
  Engine::Node* m_heroHealthGroup = nullptr;
  qvUserInfo* m_userInfo = nullptr;
  Engine::Node* m_companionHealthGroup = nullptr;
  Engine::Sprite* m_companionBar = nullptr;
  Engine::Label* m_companionHealth = nullptr;
  qvCCBLayerBossBar* m_bossBar = nullptr;
  Engine::Node* m_enemyBarGroup = nullptr;
  EnemyHealthBars m_enemyBars;

  // How the stage stands.
  ProgressTrack m_track;
  Engine::Label* m_clock = nullptr;
  std::array<Engine::Sprite*, kMaxStarsPerStage> m_stars{};
  Engine::Label* m_bones = nullptr;
  Engine::Label* m_distance = nullptr;
  qvCCBLayerAniCombo* m_attackersLeft = nullptr;

  // What pops up.
  std::array<qvCCBLayerAniDamage*, 5> m_damageNumbers{};
  size_t m_nextDamageNumber = 0;
  qvCCBLayerAniCritical* m_criticalMark = nullptr;
  qvCCBLayerAniGetBone* m_boneGain = nullptr;
  qvCCBLayerAniDamage* m_timeGain = nullptr;
  qvCCBLayerAniCombo* m_combo = nullptr;
  qvCCBLayerAchievement* m_achievement = nullptr;
};
