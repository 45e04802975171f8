#pragma once

#include <array>

#include "qv_code/qv_game/player/qv_info_user.h"
#include "qv_code/qv_layer/common/balance_labels.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"
#include "qv_code/qv_layer/skill/skill_details.h"

inline const LayoutFile kSkillLayout{"ccb_data/skill.ccbi"};

class qvSkillSlot;

/// The skill screen: three trees of three skills, the one of each tree that the hero takes into a stage, and a panel on
/// the skill that was tapped last. Here skills are bought, raised and equipped.
class qvCCBLayerSkill : public qvCCBLayerBase {
 public:
  static qvCCBLayerSkill* create() { return Engine::create<qvCCBLayerSkill>(); }
  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  /// Takes the answers to its two questions.
  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;
  /// Saves the choice of skills, and goes back.
  void onClose(Engine::Ref* sender) override;

  // Showing the player record.
  void UpdateSkillTree();
  void UpdateSkillInfo(int slotKey);
  void UpdateAsset() { m_balances.Refresh(); }

  /// The widget that shows a slot in its tree, or null.
  qvSkillSlot* GetCurSkillSlot(int slotKey) const;
  /// The tree of a slot, or `kNoSkillTree`.
  static int GetEquipSlotIndex(int slotKey);

 private:
  struct Tree {
    qvSkillSlot* equipped = nullptr;
    Engine::MenuItemImage* socket = nullptr;
    Engine::Sprite* socketBackground = nullptr;
    std::array<qvSkillSlot*, kSkillsPerTree> slots{};
  };

  void ConnectButtons(qvSkillSlot& widget, int slotKey);

  // The buttons of a slot carry its key as their tag.
  void onClickSkillTree(Engine::Ref* sender);
  void onClickBuySkill(Engine::Ref* sender);
  void OnLevelUp();
  void OnShop(Engine::Ref* sender);

  // After a yes.
  void BuySkill();
  void RaiseShownSkill();

  Engine::Sprite* m_treePanel = nullptr;
  std::array<Tree, kSkillTreeCount> m_trees;
  SkillDetails m_details;
  BalanceLabels m_balances;

  int m_slotToBuy = kNoKey;
  int m_shownSlot = kNoKey;
};
