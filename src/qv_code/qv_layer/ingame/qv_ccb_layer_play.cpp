/*
 * Drives the play screen: it turns touches into hero inputs and shows the state of the stage.
 * Loading hides the floating pieces, gives them their end callbacks and fills the item buttons;
 * InitLayer then makes the enemy bars and arranges the controls and displays for the mode.
 * UpdateLayer refreshes what changes with time, while bones are shown only when ShowStageBones is
 * called. EndLayer takes the callbacks off again.
 */
#include "qv_code/qv_layer/ingame/qv_ccb_layer_play.h"

#include <algorithm>

#include "platform/engine/label.h"
#include "platform/ui/control_button.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_input_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/rules/stage_rewards.h"
#include "qv_code/qv_layer/common/qv_user_info.h"
#include "qv_code/qv_layer/ingame/stage_hero.h"

namespace {

// By mode.
constexpr std::string_view kLooks[] = {qvCCBLayerPlay::kDefaultLook, qvCCBLayerPlay::kDefenceLook,
                                       qvCCBLayerPlay::kEndlessLook, qvCCBLayerPlay::kTutorialLook};

const bool kRegistered = Engine::registerLoader<qvCCBLayerPlay>("CCBLayerPlayLoader", {.played = kLooks});

// The control's tag in the layout has to be the InputId that it sends.
void SendInput(const Engine::Node& control, ENUM_INPUT_TOUCH_TYPE phase) {
  Inputs().ProcessInput(static_cast<InputId>(control.getTag()), phase);
}

void HideIfAtRest(qvCCBLayerBase& piece) {
  if (!piece.GetAnimMgr()->isRunning()) piece.setVisible(false);
}

}  // namespace

void qvCCBLayerPlay::DeclareBindings(Engine::Bindings& bind) {
  bind.Member(kLeftControl, m_moveButtons[0]);
  bind.Member(kRightControl, m_moveButtons[1]);
  bind.Member(kAttackControl, m_attackButton);
  bind.Member(kEvadeControl, m_evadeButton);
  m_skillButtons.DeclareBindings(bind);
  bind.Member("sprSkillCover", m_skillCover);
  bind.Members("BtnPlayItem%d", m_playItemButtons);
  bind.Selector(kSkillSelector, &qvCCBLayerPlay::onSkill);
  bind.Selector("OnSelectPlayItem", &qvCCBLayerPlay::OnSelectPlayItem);

  bind.Member("nodeHpPumo", m_heroHealthGroup);
  bind.Member("CCBUserInfo", m_userInfo);
  bind.Member("nodeHpDeru", m_companionHealthGroup);
  bind.Member(kCompanionBar, m_companionBar);
  bind.Member("labelDeruHP", m_companionHealth);
  bind.Member("ccbBossBar", m_bossBar);
  bind.Member(kEnemyBars, m_enemyBarGroup);

  m_track.DeclareBindings(bind);
  bind.Member(kClock, m_clock);
  bind.Members(kStars, m_stars);
  bind.Member("numDog", m_bones);
  bind.Member(kDistance, m_distance);
  bind.Member(kAttackersLeft, m_attackersLeft);

  bind.Members(kDamageNumbers, m_damageNumbers);
  bind.Member(kCriticalMark, m_criticalMark);
  bind.Member(kBoneGain, m_boneGain);
  bind.Member(kTimeGain, m_timeGain);
  bind.Member(kCombo, m_combo);
  bind.Member("ccbAchievement", m_achievement);
}

// Pairs each floating piece with the method that ends it. Loading and EndLayer both go through
// here, so the callbacks that are set are the same ones that are cleared.
template <class Function>
void qvCCBLayerPlay::ForEachFloatingPiece(Function function) {
  for (qvCCBLayerAniDamage* number : m_damageNumbers) function(*number, &qvCCBLayerPlay::OnAniEndDamage);
  function(*m_criticalMark, &qvCCBLayerPlay::OnAniEndCri);
  function(*m_boneGain, &qvCCBLayerPlay::OnAniEndGetBone);
  function(*m_timeGain, &qvCCBLayerPlay::OnAniEndNotify);
}

void qvCCBLayerPlay::OnAniEndDamage() {
  // The callback doesn't say which number has finished, so all are looked at, and those still
  // running are left in view.
  for (qvCCBLayerAniDamage* number : m_damageNumbers) HideIfAtRest(*number);
}

void qvCCBLayerPlay::OnAniEndCri() { HideIfAtRest(*m_criticalMark); }
void qvCCBLayerPlay::OnAniEndGetBone() { HideIfAtRest(*m_boneGain); }
void qvCCBLayerPlay::OnAniEndNotify() { m_timeGain->setVisible(false); }

void qvCCBLayerPlay::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  m_userInfo->DisableButton();
  m_achievement->setVisible(false);
  ForEachFloatingPiece([this](qvCCBLayerBase& piece, auto onEnd) {
    piece.setVisible(false);
    // The callback holds this layer's pointer, which is why EndLayer has to clear it.
    piece.GetAnimMgr()->setCompletionCallback([this, onEnd] { (this->*onEnd)(); });
  });

  // The move buttons are worked by onTouchesMoved and onTouchesEnded instead, so that a finger can
  // slide from one to the other without lifting.
  for (Engine::ControlButton* button : m_moveButtons) button->removeAllListeners();
  setTouchEnabled(true, TouchMode::AllAtOnce);
  ShowPlayItems();
}

void qvCCBLayerPlay::ShowPlayItems() {
  const Util::Array<int>& bought = PlayerRecord().PlayItemList;
  for (int i = 0; i < qvDataPlaySpellList::kOfferedCount; ++i) {
    Engine::MenuItemImage& button = *m_playItemButtons[i];
    // A slot past the end of the bought list, or with a key that has no row, comes out null and
    // its button is hidden.
    const qvDataPlaySpell* item = i < bought.Size() ? DesignTable<qvDataPlaySpellList>().Find(bought[i]) : nullptr;
    button.setVisible(item != nullptr);
    if (!item) continue;
    button.setNormalImage(Engine::Sprite::create(item->IconName));
    button.setSelectedImage(Engine::Sprite::create(item->IconName));
    // OnSelectPlayItem finds the item again by this key.
    button.setTag(bought[i]);
  }
}

void qvCCBLayerPlay::InitLayer() {
  // Adds new sprites to the group at every call, so InitLayer should run once for each loaded
  // layer.
  m_enemyBars.CreateIn(*m_enemyBarGroup);
  m_skillButtons.Init();
  ShowStageBones();
  m_combo->setVisible(false);
  m_bossBar->setVisible(false);
  ArrangeFor(Levels().GetRollType());
  setVisible(true);
}

void qvCCBLayerPlay::ArrangeFor(RoleType mode) {
  m_track.Init(mode == RoleType::Defence);
  m_companionHealthGroup->setVisible(mode == RoleType::Defence);
  switch (mode) {
    case RoleType::AllKill: PlayAnim(kDefaultLook); break;
    case RoleType::Defence: PlayAnim(kDefenceLook); break;
    case RoleType::Infinite: PlayAnim(kEndlessLook); break;
    case RoleType::Tutorial:
      PlayAnim(kTutorialLook);
      m_userInfo->setVisible(false);
      // Moving is the one group left on; the others wait for a later SetEnableCtrl.
      for (const ControlGroup untaught : {ControlGroup::Attack, ControlGroup::Evade, ControlGroup::Skills})
        SetEnableCtrl(untaught, false);
      break;
    case RoleType::None: break;
  }
}

void qvCCBLayerPlay::EndLayer() {
  ForEachFloatingPiece([](qvCCBLayerBase& piece, auto) { piece.GetAnimMgr()->setCompletionCallback(nullptr); });
}

void qvCCBLayerPlay::SetEnableCtrl(ControlGroup group, bool enabled) {
  switch (group) {
    case ControlGroup::Move:
      for (Engine::ControlButton* button : m_moveButtons) button->setEnabled(enabled);
      break;
    case ControlGroup::Attack: m_attackButton->setEnabled(enabled); break;
    case ControlGroup::Evade: m_evadeButton->setEnabled(enabled); break;
    case ControlGroup::Skills: m_skillButtons.SetAvailable(enabled); break;
    // Leaves before the write below, so only the four groups above are ever recorded.
    default: return;
  }
  m_enabledGroups[static_cast<size_t>(group)] = enabled;
}

bool qvCCBLayerPlay::IsInputEnabled(InputId input) const {
  switch (input) {
    case InputId::Left:
    case InputId::Right: return IsEnabled(ControlGroup::Move);
    case InputId::Attack: return IsEnabled(ControlGroup::Attack);
    case InputId::Evade: return IsEnabled(ControlGroup::Evade);
    // Any input not named above counts as a skill, so a new one needs its own case unless it
    // belongs to that group.
    default: return IsEnabled(ControlGroup::Skills);
  }
}

void qvCCBLayerPlay::onTouchesMoved(const Engine::Touches& touches, Engine::Event*) {
  // The highlight is the record of which button is held. When the first touch slides from left to
  // right, the left button sends Ended and the right one Began. In the other direction Began comes
  // first, because the left button is always handled first. A held button sends Began again with
  // each move.
  for (Engine::ControlButton* button : m_moveButtons) {
    const bool pressed = button->acceptsTouchAt(touches.front()->getLocation());
    if (pressed || button->isHighlighted())
      SendInput(*button, pressed ? ENUM_INPUT_TOUCH_TYPE::Began : ENUM_INPUT_TOUCH_TYPE::Ended);
    button->setHighlighted(pressed);
  }
}

void qvCCBLayerPlay::onTouchesEnded(const Engine::Touches&, Engine::Event*) {
  // Both buttons send Ended whether or not they were held, so the receiver can get one without a
  // Began before it.
  for (Engine::ControlButton* button : m_moveButtons) {
    button->setHighlighted(false);
    SendInput(*button, ENUM_INPUT_TOUCH_TYPE::Ended);
  }
}

void qvCCBLayerPlay::onSkill(Engine::Ref* sender, Engine::ControlEvent event) {
  using Engine::ControlEvent;
  const auto* control = dynamic_cast<Engine::Control*>(sender);
  if (!control) return;
  switch (event) {
    case ControlEvent::TouchDown:
    // Sliding back onto the control counts as a new press, just as sliding off it counts as
    // letting go.
    case ControlEvent::DragEnter: SendInput(*control, ENUM_INPUT_TOUCH_TYPE::Began); break;
    case ControlEvent::DragExit:
    case ControlEvent::TouchUpInside:
    case ControlEvent::TouchUpOutside: SendInput(*control, ENUM_INPUT_TOUCH_TYPE::Ended); break;
    default: break;
  }
}

void qvCCBLayerPlay::OnSelectPlayItem(Engine::Ref* sender) {
  auto* button = dynamic_cast<Engine::MenuItemImage*>(sender);
  const qvDataPlaySpell* item = button ? DesignTable<qvDataPlaySpellList>().Find(button->getTag()) : nullptr;
  // The button goes only if the cast succeeded; otherwise the item can be tried again.
  if (item && CastOnHero(item->SpellIndex)) button->setVisible(false);
}

void qvCCBLayerPlay::UpdateLayer(float dt) {
  // Comes before the check for the hero, so that the bars still run out while there is none.
  m_enemyBars.Update(dt);
  Game::GameObject* hero = FindHero();
  if (!hero) return;

  m_track.PlaceHero(hero->GetState().position.x);
  // The clock and its stars are not updated in a defence stage, where the track follows the
  // companion and the attackers instead.
  if (Levels().GetRollType() == RoleType::Defence) {
    m_track.PlaceCompanionAndEnemies();
  } else {
    ShowClock();
  }
  m_skillButtons.UpdateCooldowns(*hero);
}

void qvCCBLayerPlay::ShowClock() {
  // Time that has run over counts as 0, which also keeps the time spent, worked out below, within
  // the limit.
  const float remaining = std::max(0.f, Levels().GetRemainingTime());
  m_clock->setString(qvUtilManager::TimeToString(static_cast<int>(remaining)));

  const qvDataStage* stage = Levels().GetCurrentStage();
  // Without ranks to compare with, the stars stay as they are.
  if (!stage || stage->ClearTimeRank.IsEmpty()) return;
  // The rank goes by time spent: a limit of 180 with 130.5 remaining makes 49.5 seconds. If that
  // earns 2 stars, the sprites 0 and 1 are shown.
  const int stars = StarsForClearTime(*stage, Levels().GetTimeLimit() - remaining);
  for (int i = 0; i < kMaxStarsPerStage; ++i) m_stars[i]->setVisible(i < stars);
}

// UpdateLayer does not call this, so whoever changes StageBone has to see that it is called for
// the new count to appear.
void qvCCBLayerPlay::ShowStageBones() { m_bones->setString(Util::String::FromInt(PlayerRecord().StageBone)); }
