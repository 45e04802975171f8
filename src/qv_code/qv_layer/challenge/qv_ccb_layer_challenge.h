#pragma once

#include <array>

#include "platform/ui/list_view.h"
#include "qv_code/qv_game/data/design_table.h"
#include "qv_code/qv_layer/common/layer_with_user_bar.h"
#include "qv_code/qv_layer/common/layout_file.h"

inline const LayoutFile kChallengeLayout{"ccb_data/challenge.ccbi"};

class qvLevelUpRewardIcon;
class qvPotion;
namespace Engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace Engine

/// The list of challenges. The entry in its middle is the selected one: a panel shows its enemies and its prize, and
/// starting it costs one of the day's entries.
class qvCCBLayerChallenge : public LayerWithUserBar {
 public:
  // The names that its layouts use.
  static constexpr const char* kPotion = "ccbPotion";

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void OnSceneExit() override;

  /// Selects a challenge, counted from 0. One without a stage changes nothing.
  void SetStageInfo(int index);

 private:
  static constexpr int kMostEnemiesShown = 10;

  void BuildList();
  Engine::Node* MakeListEntry(int index, float width);
  void OnChallengeListScrolled(Engine::Ref* sender, Engine::ListView::EventType event);
  void ShowEnemies(int index, bool locked);
  void ShowPrize(int index, bool locked);

  void onGameStart();
  /// Once the potion has been drunk.
  void GameStart();
  void onBack();

  Engine::Node* m_listArea = nullptr;
  Engine::Label* m_number = nullptr;
  std::array<Engine::Sprite*, kMostEnemiesShown> m_enemies{};
  qvLevelUpRewardIcon* m_prize = nullptr;
  Engine::Sprite* m_unknownPrize = nullptr;
  Engine::MenuItemImage* m_startButton = nullptr;
  qvPotion* m_potion = nullptr;

  int m_selectedStage = kNoKey;
};
