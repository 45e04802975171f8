#pragma once

#include <array>

#include "qv_code/qv_game/player/qv_info_user.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

namespace Engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace Engine

/// One potion of the bar's rows.
class qvPotion : public qvCCBLayerBase {};

/// The bar along the top of most screens: the hero's health and level, the balances, and the ways to the shop and the
/// draw. The layer that holds it passes on its frame update and its messages.
class qvUserInfo : public qvCCBLayerBase {
 public:
  // The names that its layouts use.
  static constexpr const char* kHealthBar = "sprPlayerHp";
  static constexpr const char* kExpBar = "sprPlayerExp";
  static constexpr const char* kShopSelector = "onShowShop";

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void UpdateLayer(float /*dt*/) override { UpdatePotion(); }
  /// Consumes `UpdateAsset`, on which it refreshes all but the experience.
  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;

  // Showing the player record.
  void refresh();
  void UpdatePotion();
  void UpdateHp();
  void UpdateExp();
  void UpdateBone();
  void UpdateRuby();
  void UpdateGacha();

  // What the screens make of it.
  /// The red potions, which stand for the day's entries, take the place of the ordinary ones.
  void SetChallengeMode(bool on);
  void ShowRedPotions(int count);
  void HideHealthAndLevel() { m_healthAndLevel->setVisible(false); }
  /// Leaves only health and level.
  void DisableButton();
  void DisablePotion();
  /// The bones, the rubies and the draw stay in sight, but lead nowhere.
  void LockButtons();

 private:
  void UpdateAssets();
  void onShowShop(Engine::Ref* sender);
  void onGacha();

  Engine::Node* m_healthAndLevel = nullptr;
  Engine::Sprite* m_healthBar = nullptr;
  Engine::Sprite* m_expBar = nullptr;
  Engine::Label* m_health = nullptr;
  Engine::Label* m_exp = nullptr;
  Engine::Label* m_level = nullptr;
  Engine::Label* m_nickname = nullptr;

  Engine::Label* m_bones = nullptr;
  Engine::Label* m_rubies = nullptr;
  Engine::MenuItemImage* m_boneButton = nullptr;
  Engine::MenuItemImage* m_rubyButton = nullptr;
  Engine::MenuItemImage* m_drawButton = nullptr;
  Engine::Sprite* m_drawNewMark = nullptr;

  Engine::Node* m_potionRow = nullptr;
  Engine::Node* m_redPotionRow = nullptr;
  Engine::Label* m_potionText = nullptr;
  Engine::MenuItemImage* m_potionButton = nullptr;
  Engine::Sprite* m_potionPlus = nullptr;
  std::array<qvPotion*, kFullPotions> m_potions{};
  std::array<qvPotion*, kDailyEntries> m_redPotions{};
  bool m_showsPotions = true;
};
