/*
 * Plays at random, by a seeded generator, and looks for signs that the game has lost or spoilt the
 * player's record. Play draws one whim after another through Act and lets a short pause pass after
 * each; Rummage only taps buttons and stops when the scene changes. Both reopen a game that has
 * ended before CheckRecord reads the record. Failures are kept by the GameRun, whose clock then
 * stands still.
 */
#include "drive/monkey.h"

#include <algorithm>
#include <cstdio>

#include "drive/fighter.h"
#include "drive/screen_steps.h"
#include "drive/values.h"
#include "drive/way_out.h"
#include "platform/ui/button.h"
#include "qv_code/engine_game_application.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"

namespace Drive {
namespace {

using Engine::KeyCode;

constexpr KeyCode kKeys[] = {KeyCode::Left, KeyCode::Right, KeyCode::Space, KeyCode::A,
                             KeyCode::S,    KeyCode::D,     KeyCode::F,     KeyCode::Back};
/// A potion, the end of every enemy, and victory.
constexpr KeyCode kCheatKeys[] = {KeyCode::F5, KeyCode::F9, KeyCode::F10};
constexpr int kLongestPauseFrames = 20;
constexpr int kLongestAbsenceSeconds = 2000;
constexpr int kLongestFightSeconds = 40;
/// The one that starts a stage lets the hero drink a potion first.
constexpr double kSlowestButtonSeconds = 2;
/// The ways out are passed over on all but one tap of so many, or it would never get far.
constexpr int kTapsPerWayOut = 6;

std::string CurrentScene() { return EngineGameApplication::Instance()->GetScene().Str(); }

// Loading and login are only passed through, so they do not count as an arrival.
bool IsAtRest(const std::string& scene) {
  return !scene.empty() && scene != SceneName::kLoading && scene != SceneName::kLogin;
}

/// By name, what the player has that can be counted.
std::map<std::string, int> Possessions() {
  const qvInfoUser& player = PlayerRecord();
  return {{"Bone", player.Bone},
          {"Ruby", player.Ruby},
          {"SilverToken", player.SilverToken},
          {"GoldToken", player.GoldToken},
          {"TotalPotion", player.TotalPotion},
          {"InfStamina", player.InfStamina},
          {"Exp", player.Exp},
          {"stars", player.Worlds->GetTotalStars()},
          {"items", player.Items->ItemList.Size()},
          {"puzzle pieces", player.Puzzles.Size()}};
}

}  // namespace

void Monkey::Play(double seconds) {
  const double end = m_run.GetSecondsPlayed() + seconds;
  // The failure has to be tested apart: the clock stops with it, and the end would never come.
  while (m_run.GetSecondsPlayed() < end && !m_run.GetFailure()) {
    // The time goes to the scene where the whim began, even if it led elsewhere. The reference
    // stays good while HoldSomeButton adds other scenes, since a map's entries do not move.
    Visit& visit = m_diary[CurrentScene()];
    const double start = m_run.GetSecondsPlayed();
    Act();
    m_run.Wait(SomePause());
    visit.seconds += m_run.GetSecondsPlayed() - start;
    if (m_run.HasEnded()) m_run.Restart();
    CheckRecord();
  }
}

void Monkey::Rummage(int taps) {
  const std::string scene = m_run.GetSettledScene();
  // The wait comes before each tap, so that what the last one opened has time to slide in. A
  // change of scene, even one still under way, ends the loop.
  for (int tap = 0; tap < taps && m_run.GetSettledScene() == scene && m_run.Wait(kSettleSeconds); ++tap) TapButton();
  // The last tap may not have shown its effect yet, so a change of scene gets time to begin.
  m_run.Wait(kSlowestButtonSeconds);
  if (m_run.HasEnded()) m_run.Restart();
  m_run.WaitUntil([this] { return IsAtRest(m_run.GetSettledScene()); }, kPatienceSeconds);
  CheckRecord();
}

void Monkey::PrintDiary() const {
  for (const auto& [scene, visit] : m_diary) {
    std::printf("%-18s %6.0f s ", scene.c_str(), visit.seconds);
    for (const std::string& selector : visit.selectors) std::printf(" %s", selector.c_str());
    std::printf("\n");
  }
}

void Monkey::Act() {
  struct Whim {
    size_t inAThousand;
    void (Monkey::*act)();
  };
  static constexpr Whim kWhims[] = {
      {520, &Monkey::TapButton},      {60, &Monkey::TapTwoButtons}, {120, &Monkey::TapAnywhere},
      {50, &Monkey::Swipe},           {30, &Monkey::PullLever},     {170, &Monkey::PressKey},
      {15, &Monkey::Fight},           {10, &Monkey::Cheat},         {10, &Monkey::Look},
      {10, &Monkey::VisitBackground}, {3, &Monkey::Leave},          {2, &Monkey::CloseAndReopen},
  };
  // The shares add up to 1000, so each roll finds its whim, and a change to one has to be made up
  // for in another. A roll of 590 passes TapButton (590 - 520 = 70) and TapTwoButtons (70 - 60 =
  // 10), and 10 is below 120, so it is TapAnywhere.
  size_t roll = Roll(1000);
  for (const Whim& whim : kWhims) {
    if (roll < whim.inAThousand) return (this->*whim.act)();
    roll -= whim.inAThousand;
  }
}

// The finger is still down on the button that this gives, and the caller has to lift it.
Engine::RefPtr<Engine::Button> Monkey::HoldSomeButton(int finger) {
  auto buttons = ListButtons(m_run);
  if (Roll(kTapsPerWayOut) != 0) {
    std::erase_if(buttons, [](const auto& button) { return IsWayOut(button->getSelectorName()); });
  }
  while (!buttons.empty()) {
    // The pick goes to the back, where it is cheap to remove if it cannot be held, so no entry is
    // tried twice.
    std::swap(buttons[Roll(buttons.size())], buttons.back());
    if (TryToHold(m_run, *buttons.back(), finger)) {
      m_diary[CurrentScene()].selectors.insert(buttons.back()->getSelectorName());
      return buttons.back();
    }
    buttons.pop_back();
  }
  return nullptr;
}

void Monkey::TapButton() {
  if (const auto button = HoldSomeButton()) Release(m_run, *button);
}

void Monkey::TapTwoButtons() {
  // The second button is sought while the first is held, so the game can get two touches at once.
  // Release is not used below, as it would let frames pass around each lift.
  const auto first = HoldSomeButton(0), second = HoldSomeButton(1);
  // Both may be let go in one frame, or the second when the first has long had its effect.
  if (first) m_run.GetHost().touchUp(first->getWorldBoundingBox().center(), 0);
  if (Roll(2) == 0) m_run.Wait(SomePause());
  if (second) m_run.GetHost().touchUp(second->getWorldBoundingBox().center(), 1);
}

void Monkey::TapAnywhere() { m_run.Tap(SomePoint()); }

void Monkey::Swipe() {
  const Engine::Vec2 from = SomePoint();
  m_run.Drag(from, SomePoint());
}

void Monkey::PullLever() {
  const Engine::Node* top = FindVisibleNode(m_run.GetStage(), "NodeSlotBarStart");
  const Engine::Node* bottom = FindVisibleNode(m_run.GetStage(), "NodeSlotBarEnd");
  if (top && bottom) m_run.Drag(top->getWorldBoundingBox().center(), bottom->getWorldBoundingBox().center());
}

void Monkey::PressKey() {
  const KeyCode key = kKeys[Roll(std::size(kKeys))];
  m_run.HoldKey(key, SomePause());
}

void Monkey::Fight() {
  const std::string scene = m_run.GetSettledScene();
  if (scene != SceneName::kInGame && scene != SceneName::kTutorial) return;
  if (!HasButton(m_run, "onResume")) Fighter(m_run, *FightStyle::Find("casual")).Play(Roll(kLongestFightSeconds));
}

void Monkey::Cheat() { m_run.HoldKey(kCheatKeys[Roll(std::size(kCheatKeys))], 0); }

void Monkey::Look() { m_run.GetHost().draw(); }

void Monkey::VisitBackground() {
  m_run.GetHost().enterBackground();
  // The whole absence, up to 1999 seconds, passes in a single step.
  m_run.GetHost().stepOnce(Roll(kLongestAbsenceSeconds) * Host::kMicrosecondsPerSecond);
  m_run.GetHost().enterForeground();
}

void Monkey::Leave() { FindWayToMainMenu(m_run); }

void Monkey::CloseAndReopen() {
  const bool wasLoggedIn = !Account().GetUID().IsEmpty();
  // Has to be taken before the restart, to have something to compare with.
  const std::map<std::string, int> before = Possessions();
  m_run.Restart();
  if (!wasLoggedIn || !AwaitScene(m_run, SceneName::kMain)) return;
  for (const auto& [name, count] : Possessions()) {
    // Only a loss counts: 40 bones that become 41 pass, but 39 fail the run.
    if (count < before.at(name)) m_run.Fail("closing the game lost " + name);
  }
}

void Monkey::CheckRecord() {
  for (const auto& [name, count] : Possessions()) {
    if (count < 0) m_run.Fail(name + " is below zero");
  }
  const qvInfoUser& player = PlayerRecord();
  // A slot holds an item's uid or kNoItem, and a uid has to be found among the player's own items.
  for (const int uid : player.EqusipedItem) {
    if (uid != kNoItem && !player.Items->Find(uid)) m_run.Fail("the hero wears an item that is not in the bag");
  }
}

Engine::Vec2 Monkey::SomePoint() {
  return {static_cast<float>(Roll(Host::kDesignWidth)), static_cast<float>(Roll(Host::kDesignHeight))};
}

// Whole frames, from 0 to 19, so at most about 0.32 seconds.
double Monkey::SomePause() { return Roll(kLongestPauseFrames) * GameRun::kFrameSeconds; }

}  // namespace Drive
