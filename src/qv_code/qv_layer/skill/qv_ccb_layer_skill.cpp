/*
 * Shows the skill trees and carries out equipping, buying and raising. Equipping happens at once
 * on a tap, while buying and raising first open a question and go on in HandleMessage when the
 * answer is yes. The state lives in the player record: the handlers change it and then call the
 * Update methods to redraw. Two keys link the steps, m_slotToBuy from the buy tap to its answer,
 * and m_shownSlot from the details panel to the raise.
 */
#include "qv_code/qv_layer/skill/qv_ccb_layer_skill.h"

#include <utility>

#include "action/messages/menu_messages.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/rules/training.h"
#include "qv_code/qv_layer/common/button_tag.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_layer/common/training_report.h"
#include "qv_code/qv_layer/skill/qv_skill_slot.h"

namespace {

/// Clears the plus signs of the shop's buttons.
constexpr float kBalanceShift = 20;

constexpr const char* kLevelUpTimeline = "play_skill_levelup";
constexpr std::string_view kTimelines[] = {kLevelUpTimeline};

const bool kRegistered = Engine::registerLoader<qvCCBLayerSkill>("CCBLayerSkillLoader", {.played = kTimelines});

}  // namespace

void qvCCBLayerSkill::DeclareBindings(Engine::Bindings& bind) {
  using Engine::Bindings;
  bind.Member("layerSkill", m_treePanel);
  for (int index = 0; index < kSkillTreeCount; ++index) {
    Tree& tree = m_trees[index];
    bind.Member(Bindings::Numbered("ccbCurSkillSlot%d", index), tree.equipped);
    bind.Member(Bindings::Numbered("btnSkillSlot%d", index), tree.socket);
    bind.Member(Bindings::Numbered("sprCurSkillSlotBg%d", index), tree.socketBackground);
    // The name is numbered in two steps: for tree 1 the first gives ccbSkillTree1, and the
    // appended %d leaves the pattern ccbSkillTree1%d, in which Members numbers the rows.
    bind.Members((Bindings::Numbered("ccbSkillTree%d", index) + "%d").c_str(), tree.slots);
  }
  m_details.DeclareBindings(bind);
  m_balances.DeclareBindings(bind);
  bind.Selector("onShop", &qvCCBLayerSkill::OnShop);
  bind.Selector("onClose", &qvCCBLayerSkill::onClose);
  bind.Selector("onLevelUp", &qvCCBLayerSkill::OnLevelUp);
}

void qvCCBLayerSkill::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  for (int tree = 0; tree < kSkillTreeCount; ++tree) {
    for (int row = 0; row < kSkillsPerTree; ++row) {
      // UpdateSkillTree reads SkillTreeList with the same tree and row, so the key on a button
      // matches the skill drawn on it.
      ConnectButtons(*m_trees[tree].slots[row], qvInfoUser::SkillTreeList[tree][row]);
    }
  }
  m_details.StyleLabels();
  m_balances.MoveLeft(kBalanceShift);

  UpdateSkillTree();
  // The panel opens on the equipped skill of the first tree, which also gives m_shownSlot its
  // first value for the raise button.
  UpdateSkillInfo(PlayerRecord().EqusipedSkillSlot.front());
  UpdateAsset();
}

void qvCCBLayerSkill::ConnectButtons(qvSkillSlot& widget, int slotKey) {
  widget.GetSkillButton().setTag(slotKey);
  widget.GetSkillButton().setSelectorName("onClickSkillTree");
  widget.GetSkillButton().setCallback([this](Engine::Ref* sender) { onClickSkillTree(sender); });
  widget.GetBuyButton().setTag(slotKey);
  widget.GetBuyButton().setSelectorName("onClickBuySkill");
  widget.GetBuyButton().setCallback([this](Engine::Ref* sender) { onClickBuySkill(sender); });
}

bool qvCCBLayerSkill::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  // There is no return here: an asset update is no popup reply, so it leaves through the check
  // below with false.
  if (message->Is<ActionGame::UpdateAsset>()) UpdateAsset();

  const auto* reply = message->As<ActionGame::NotifyPopupReturn>();
  if (!reply || reply->answer != PopupAnswer::Yes) return false;
  switch (reply->popupId) {
    case Popup::ConfirmBuySkill: BuySkill(); return true;
    case Popup::ConfirmRaiseSkill: RaiseShownSkill(); return true;
    default: return false;
  }
}

void qvCCBLayerSkill::onClose(Engine::Ref*) {
  Account().SyncAssets();
  Screen::ChangeTo(Screen::GetPrevious());
}

void qvCCBLayerSkill::UpdateSkillTree() {
  const qvInfoUser& player = PlayerRecord();
  for (int index = 0; index < kSkillTreeCount; ++index) {
    const Tree& tree = m_trees[index];
    const int equippedKey = player.EqusipedSkillSlot[index];
    for (int row = 0; row < kSkillsPerTree; ++row) {
      const int key = qvInfoUser::SkillTreeList[index][row];
      tree.slots[row]->UpdateSlotInfo(key, key == equippedKey);
    }
    const qvInfoSkillSlot* equipped = player.SkillSlots->Find(equippedKey);
    // An equipped skill that has not been bought stays hidden in the socket, although the record
    // keeps it as the tree's choice.
    tree.equipped->setVisible(equipped && equipped->IsBuy);
    // Passes false because the selection mark is meant for the tree, where it tells the equipped
    // skill from its neighbours.
    tree.equipped->UpdateSlotInfo(equippedKey, false);
  }
}

void qvCCBLayerSkill::UpdateSkillInfo(int slotKey) {
  const qvInfoSkillSlot* slot = PlayerRecord().SkillSlots->Find(slotKey);
  // The key changes only when the panel really shows the slot, so that a raise applies to the
  // skill the player sees.
  if (slot && m_details.Show(*slot)) m_shownSlot = slotKey;
}

qvSkillSlot* qvCCBLayerSkill::GetCurSkillSlot(int slotKey) const {
  // Searches the trees' own widgets and leaves out the equipped ones, which repeat a key. The
  // purchase effect therefore goes to the widget in the tree.
  for (const Tree& tree : m_trees) {
    for (qvSkillSlot* widget : tree.slots) {
      if (widget->GetSlotKey() == slotKey) return widget;
    }
  }
  return nullptr;
}

int qvCCBLayerSkill::GetEquipSlotIndex(int slotKey) { return FindSkillTree(slotKey); }

void qvCCBLayerSkill::onClickSkillTree(Engine::Ref* sender) {
  const int slotKey = TagOf(sender);
  // The details follow the tap even if the slot cannot be equipped because it has no tree or no
  // record.
  UpdateSkillInfo(slotKey);
  const int tree = GetEquipSlotIndex(slotKey);
  if (tree == kNoSkillTree || !PlayerRecord().SkillSlots->Find(slotKey)) return;
  // A skill that is not learnt can be equipped too. Its tree then gives the hero nothing until it is.
  if (std::exchange(PlayerRecord().EqusipedSkillSlot[tree], slotKey) != slotKey) UpdateSkillTree();
}

void qvCCBLayerSkill::onClickBuySkill(Engine::Ref* sender) {
  // Kept until the answer comes. After a no it stays, and the next buy tap overwrites it.
  m_slotToBuy = TagOf(sender);
  qvUtilManager::ShowCommonPopup(Popup::ConfirmBuySkill);
}

void qvCCBLayerSkill::OnLevelUp() { qvUtilManager::ShowCommonPopup(Popup::ConfirmRaiseSkill); }

void qvCCBLayerSkill::OnShop(Engine::Ref* sender) { Screen::OpenShop(TagOf(sender)); }

void qvCCBLayerSkill::BuySkill() {
  // Taking the key also clears it, so one tap on a buy button serves for one purchase.
  const int slotKey = std::exchange(m_slotToBuy, kNoKey);
  qvSkillSlot* widget = GetCurSkillSlot(slotKey);
  // LearnSkill is not called when no widget shows the slot. If learning fails, the tree stays as
  // drawn.
  if (!widget || !ReportTraining(LearnSkill(slotKey))) return;
  // Has to come before the refresh, because it is the refresh that picks the widget's timeline.
  widget->SetOpenEffect();
  UpdateSkillTree();
}

void qvCCBLayerSkill::RaiseShownSkill() {
  // Stops before the animation if the raise did not succeed.
  if (!ReportTraining(RaiseSkill(m_shownSlot))) return;
  PlayAnim(kLevelUpTimeline);
  // The level appears in two places, on the slots and in the panel, so both are redrawn.
  UpdateSkillTree();
  UpdateSkillInfo(m_shownSlot);
}
