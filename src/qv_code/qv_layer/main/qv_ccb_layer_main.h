#pragma once

#include <array>

#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_layer/common/layer_with_user_bar.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/menu_entries.h"

inline const LayoutFile kMainLayout{"ccb_data/main.ccbi"};

class qvSprite;

/// The main menu: the player's name and level, the puzzle, and the ways to the other screens.
class qvCCBLayerMain : public LayerWithUserBar {
 public:
  // The names that its layouts use.
  static constexpr const char* kLevelBar = "sprLevelBar";
  static constexpr const char* kWholePicture = "sprPumoComplete";

  static constexpr int kLayerId = 0;

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void onEnterTransitionDidFinish() override;
  void OnSceneExit() override;
  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;

  /// Shows the marks of the menu's entries, and the puzzle's pieces.
  void CheckLayer();
  /// A complete puzzle becomes one picture. The first time, that is celebrated and rewarded.
  void CheckPuzzle();

 private:
  void ShowPlayer();
  void OnFinishPuzzleFx();

  void onSceneWorld();
  void onSceneSlot();
  void onSceneInven();
  /// To the challenges.
  void onSceneRank();
  void onSceneSkill();

  Engine::Label* m_nickname = nullptr;
  Engine::Label* m_level = nullptr;
  Engine::Sprite* m_expBar = nullptr;
  qvSprite* m_downloadedPicture = nullptr;

  MenuEntries m_entries{MenuEntry::Skills, MenuEntry::Achievements, MenuEntry::Inventory, MenuEntry::SlotMachine,
                        MenuEntry::Stats};
  Engine::Sprite* m_challengeLock = nullptr;

  std::array<Engine::Sprite*, kPuzzlePieceCount> m_pieces{};
  Engine::Sprite* m_wholePicture = nullptr;
  bool m_hasCelebrated = false;
};
