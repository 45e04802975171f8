/*
 * Draws the player record into the bar: each Update method reads the record anew and writes its
 * own labels, gauges or marks, so no balance is cached here. Potions are redrawn on every frame
 * update, the other balances and the health on an UpdateAsset message, and the experience only
 * through refresh or a direct call. The mode methods hide, show or disable nodes, and
 * m_showsPotions tells the frame update to leave the potions alone.
 */
#include "qv_code/qv_layer/common/qv_user_info.h"

#include <algorithm>

#include "action/messages/menu_messages.h"
#include "action/messages/status_messages.h"
#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_layer/common/button_tag.h"
#include "qv_code/qv_layer/common/screen.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvUserInfo>("CCBLayerUserInfoLoader") &&
                         Engine::registerLoader<qvPotion>("qvCCBLayerPotionLoader");

// How far the amounts are moved from where the layout has them.
constexpr float kBoneLabelShift = -15;
constexpr float kRubyLabelShift = -12;

void ShowGauge(Engine::Sprite& bar, Engine::Label& numbers, int amount, int full) {
  // The bar's share is kept between 0 and 1: 30 of 120 gives 0.25, and 150 of 120 gives 1 while
  // the text still reads "150/120". A full amount of zero or less empties the bar instead of
  // dividing by it.
  bar.setScaleX(full > 0 ? std::clamp(static_cast<float>(amount) / static_cast<float>(full), 0.f, 1.f) : 0);
  numbers.setString(Util::String::StaticFormat("%d/%d", amount, full));
}

// Shows the first `count` potions and hides the rest: for a count of 3 in a row of five, the test
// sees 3, 2, 1, 0 and -1. A count beyond the row shows them all, and zero or less shows none.
template <class Row>
void ShowFirst(const Row& potions, int count) {
  for (qvPotion* potion : potions) potion->setVisible(count-- > 0);
}

void Hide(std::initializer_list<Engine::Node*> nodes) {
  for (Engine::Node* node : nodes) node->setVisible(false);
}

}  // namespace

void qvUserInfo::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("nodeHpLevel", m_healthAndLevel);
  bind.Member(kHealthBar, m_healthBar);
  bind.Member(kExpBar, m_expBar);
  bind.Member("numHp", m_health);
  bind.Member("labelExp", m_exp);
  bind.Member("numLevel", m_level);
  bind.Member("labelId", m_nickname);

  bind.Member("numBone", m_bones);
  bind.Member("numRuby", m_rubies);
  bind.Member("btnBone", m_boneButton);
  bind.Member("btnRuby", m_rubyButton);
  bind.Member("btnGacha", m_drawButton);
  bind.Member("sprGachaNew", m_drawNewMark);

  bind.Member("nodePotion", m_potionRow);
  bind.Member("nodePotionRed", m_redPotionRow);
  bind.Member("labelPotion", m_potionText);
  bind.Member("btnPotion", m_potionButton);
  bind.Member("sprPotionMore", m_potionPlus);
  bind.Members("sprPotion%d", m_potions);
  bind.Members("sprPotionRed%d", m_redPotions);

  bind.Selector(kShopSelector, &qvUserInfo::onShowShop);
  bind.Selector("onGacha", &qvUserInfo::onGacha);
}

void qvUserInfo::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  // The shifts add to the current position, so a second run on the same nodes would move the
  // labels again.
  m_bones->setPositionX(m_bones->getPositionX() + kBoneLabelShift);
  m_rubies->setPositionX(m_rubies->getPositionX() + kRubyLabelShift);
  m_nickname->setString(PlayerRecord().Nickname);
  refresh();
  SetChallengeMode(false);
}

bool qvUserInfo::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  if (!message->Is<ActionGame::UpdateAsset>()) return false;
  UpdateAssets();
  return true;
}

void qvUserInfo::refresh() {
  UpdateAssets();
  UpdateExp();
}

void qvUserInfo::UpdateAssets() {
  UpdatePotion();
  UpdateHp();
  UpdateBone();
  UpdateRuby();
  UpdateGacha();
}

void qvUserInfo::UpdatePotion() {
  // UpdateLayer calls this on each update, so without the flag the potions that DisablePotion hid
  // would soon be back.
  if (!m_showsPotions) return;
  const qvInfoUser& player = PlayerRecord();
  ShowFirst(m_potions, player.PotionCount);
  // Without an overflow the text is the record's time text; an overflow of 2 reads "+2" instead.
  const bool isRecharging = player.PotionOverflow == qvInfoUser::kNoOverflow;
  m_potionText->setString(isRecharging ? player.PotionTimeText
                                       : Util::String::StaticFormat("+%d", player.PotionOverflow));
}

void qvUserInfo::UpdateHp() { ShowGauge(*m_healthBar, *m_health, PlayerRecord().HP, PlayerRecord().MaxHP); }

void qvUserInfo::UpdateExp() {
  const qvInfoUser& player = PlayerRecord();
  // Without a level's row there is no LevelExp to measure against, so the level, the bar and the
  // text all stay as they were.
  if (!player.CurDataLevel) return;
  m_level->setString(Util::String::FromInt(player.UserLevel));
  if (player.UserLevel < kMaxPlayerLevel)
    return ShowGauge(*m_expBar, *m_exp, player.ExpInLevel, player.CurDataLevel->LevelExp);
  // At the top level the bar is simply full, whatever experience the record holds.
  m_expBar->setScaleX(1);
  m_exp->setString("MAX");
}

void qvUserInfo::UpdateBone() { m_bones->setString(Util::String::FromInt(PlayerRecord().Bone)); }

void qvUserInfo::UpdateRuby() { m_rubies->setString(Util::String::FromInt(PlayerRecord().Ruby)); }

void qvUserInfo::UpdateGacha() {
  m_drawNewMark->setVisible(PlayerRecord().SilverToken > 0 || PlayerRecord().GoldToken > 0);
}

// UpdatePotion goes on filling the ordinary row and its text while they are hidden, so they are
// current when the mode is turned off.
void qvUserInfo::SetChallengeMode(bool on) {
  m_redPotionRow->setVisible(on);
  m_potionRow->setVisible(!on);
  m_potionButton->setEnabled(!on);
  m_potionPlus->setVisible(!on);
  m_potionText->setVisible(!on);
}

void qvUserInfo::ShowRedPotions(int count) { ShowFirst(m_redPotions, count); }

void qvUserInfo::DisableButton() {
  Hide({m_boneButton, m_bones, m_rubyButton, m_rubies, m_drawButton, m_drawNewMark});
  DisablePotion();
}

void qvUserInfo::DisablePotion() {
  m_showsPotions = false;
  Hide({m_potionButton, m_potionText});
  // A count of zero hides the whole ordinary row; the red potions are not touched.
  ShowFirst(m_potions, 0);
}

void qvUserInfo::LockButtons() {
  // The potion button is not among these and keeps its state.
  for (Engine::MenuItemImage* button : {m_boneButton, m_rubyButton, m_drawButton}) button->setEnabled(false);
}

// The tag of the pressed button becomes the shop's tab, so several buttons can share this
// selector.
void qvUserInfo::onShowShop(Engine::Ref* sender) { Screen::OpenShop(TagOf(sender)); }

void qvUserInfo::onGacha() { Screen::Visit(SceneName::kRandom); }
