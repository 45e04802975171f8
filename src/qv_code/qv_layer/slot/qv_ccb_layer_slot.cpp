/*
 * Runs the slot machine screen as a small state machine. Touches and buttons do not switch the
 * state themselves: they call ChangeState, and the next UpdateLayer takes the request, charges the
 * stake if it is for a spin, runs the exit and enter steps and then updates the new state.
 * Entering Spinning draws the results, so the outcome is fixed before a reel moves. Once the reels
 * have stopped, CheckReward judges them into m_payout and asks for Result or Idle; the result show
 * reads m_payout, which ResetReels clears for the next spin.
 */
#include "qv_code/qv_layer/slot/qv_ccb_layer_slot.h"

#include <algorithm>
#include <utility>

#include "framework/app/game_application.h"
#include "framework/io/log.h"
#include "platform/engine/label.h"
#include "platform/engine/texture_cache.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_layer/slot/qv_ccb_layer_slot_help.h"

using SlotMachine::kLineCount;
using SlotMachine::kReelCount;

namespace {

const bool kRegistered = Engine::registerLoader<qvCCBLayerSlot>("CCBLayerSlotLoader", Engine::Timelines::Withheld);

constexpr float kLightSeconds = 0.15f;
constexpr float kLineSeconds = 3;
constexpr float kBlinkSeconds = 0.5f;

/// Runs a timer on, and starts it again once it has gone beyond its period.
bool HasElapsed(float& timer, float dt, float period) {
  timer += dt;
  if (timer <= period) return false;
  // The excess is dropped, so one call reports at most one period: with a period of 0.15, a timer
  // at 0.14 and a dt of 0.02 make 0.16, which counts, and the timer starts again from 0.
  timer = 0;
  return true;
}

// Reads win.row unchecked, so the line must have won.
void LogWin(int line, const SlotMachine::LineWin& win) {
  const auto [a, b, c, d, e] = win.symbols;
  g_printf("reel symbol %d %d %d %d %d \n", a, b, c, d, e);
  g_printf("You Win! Line %d Index %d Rewar %d \n", line + 1, win.position, win.row->RewardMultiplier);
}

}  // namespace

void qvCCBLayerSlot::DeclareBindings(Engine::Bindings& bind) {
  bind.Members("nodeSlotPos%d", m_reelHolders);
  bind.Members("sprLine%d", m_lines);
  bind.Members("ButtonLightLeft%02d", m_leftLights, 1);
  bind.Members("ButtonLightRight%02d", m_rightLights, 2);
  bind.Member(kLeverTop, m_leverTop);
  bind.Member(kLeverBottom, m_leverBottom);
  bind.Member("ButtonSlot", m_knob);

  bind.Member("labelLine", m_lineCountLabel);
  bind.Member("labelBetPerLine", m_betLabel);
  bind.Member("labelTotalBet", m_totalBetLabel);
  bind.Member("labelTotalWin", m_winLabel);
  bind.Member("labelTotalBone", m_bonesLabel);

  bind.Selector("OnBack", &qvCCBLayerSlot::OnBack);
  bind.Selector("OnSlot", &qvCCBLayerSlot::OnSlot);
  bind.Selector("onHelp", &qvCCBLayerSlot::OnHelp);
  bind.Selector("onBet", &qvCCBLayerSlot::OnBet);
  bind.Selector("onLine", &qvCCBLayerSlot::OnLine);
}

void qvCCBLayerSlot::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  setTouchEnabled(true);
  // As a button, the knob would swallow the touch that is to drag it.
  m_knob->removeAllListeners();
  m_knobRest = m_knob->getPosition();

  for (int symbol = 0; symbol < SlotMachine::kSymbolCount; ++symbol) {
    m_symbolPictures[symbol] = Engine::TextureCache::instance().load(SlotSymbolPicture(symbol));
  }
  for (int reel = 0; reel < kReelCount; ++reel) m_reels[reel].Build(*GetNodeSlotPos(reel), reel, m_symbolPictures);
  ShowFirstLines(0);

  m_bigWin = AddHiddenLayer(kBigWinLayout);
  if (m_bigWin) m_bigWin->GetAnimMgr()->setCompletionCallback([this] { OnAnimEndBigWin(); });
  m_payoutPopup = AddHiddenLayer(kPayoutsLayout);

  UpdateSlotInfo();
  // Needs the built strips and the loaded pictures, since it gives each sprite its texture.
  ResetReels();
}

// Null when the layout yields no layer. The screen then goes on without it, so whoever uses the
// result has to test it.
qvCCBLayerBase* qvCCBLayerSlot::AddHiddenLayer(const LayoutFile& file) {
  qvCCBLayerBase* layer = qvUtilManager::MakeCCBLayer(this, file.Path());
  if (!layer) return nullptr;
  layer->setVisible(false);
  addChild(layer);
  return layer;
}

void qvCCBLayerSlot::OnBack() { Screen::ChangeTo(App::GameApplication::Instance()->GetPreviousScene()); }

void qvCCBLayerSlot::OnHelp() {
  if (m_payoutPopup) m_payoutPopup->ShowAndPlay();
}

void qvCCBLayerSlot::OnBet() {
  if (!BeginStakeChange()) return;
  m_stake.NextBet();
  UpdateSlotInfo();
}

void qvCCBLayerSlot::OnLine() {
  if (!BeginStakeChange()) return;
  m_stake.NextLineCount();
  // Previews the chosen lines at once. Entering Idle in the next frame leaves the line sprites
  // alone, so the preview stays.
  ShowFirstLines(m_stake.lineCount);
  UpdateSlotInfo();
}

bool qvCCBLayerSlot::BeginStakeChange() {
  // A spin that is only requested locks the stake too. So the stake charged in the next frame is
  // the one the lever was pulled for, and the request for Idle below cannot replace the one for
  // the spin.
  if (IsLocked()) return false;
  if (m_state == State::Result) ChangeState(State::Idle);
  return true;
}

void qvCCBLayerSlot::onTouchesBegan(const Engine::Touches& touches, Engine::Event*) {
  if (IsLocked() || !m_leverTop->containsWorldPoint(touches.front()->getLocation())) return;
  m_isDragging = true;
  m_knob->selected();
}

void qvCCBLayerSlot::onTouchesMoved(const Engine::Touches& touches, Engine::Event*) {
  if (!m_isDragging) return;
  const Engine::Vec2 touch = touches.front()->getLocation();
  // std::clamp needs its lower bound first, so the lever's bottom must not lie above its top.
  m_knob->setPositionY(std::clamp(touch.y, m_leverBottom->getPositionY(), m_leverTop->getPositionY()));
  if (m_leverBottom->containsWorldPoint(touch)) m_isPulled = true;
}

void qvCCBLayerSlot::onTouchesEnded(const Engine::Touches&, Engine::Event*) {
  if (!m_isDragging) return;
  // Tested before the pull, so even a touch that never drags the lever down brings the popup when
  // the bones are short. ChargeBet decides again when the spin is due.
  if (!SlotMachine::CanAfford(m_stake)) {
    qvUtilManager::ShowCommonPopup(Popup::NotEnoughBones);
  } else if (m_isPulled) {
    ChangeState(State::Spinning);
  }
  ReleaseLever();
}

void qvCCBLayerSlot::ReleaseLever() {
  m_knob->setPosition(m_knobRest);
  m_knob->unselected();
  m_isDragging = m_isPulled = false;
}

void qvCCBLayerSlot::UpdateLayer(float dt) {
  // Taken out before any step runs, so that a request made by the steps below is kept for the next
  // frame.
  const std::optional<State> next = std::exchange(m_requestedState, std::nullopt);
  // The bones are taken before the reels start, so that a spin that cannot be paid for never starts.
  if (next == State::Spinning && !ChargeBet()) {
    qvUtilManager::ShowCommonPopup(Popup::NotEnoughBones);
  } else if (next) {
    // m_state already holds the new state while OnExitState runs, which is why the old one is
    // passed in.
    OnExitState(std::exchange(m_state, *next));
    OnEnterState(m_state);
  }
  OnUpdateState(dt);
}

void qvCCBLayerSlot::OnEnterState(State state) {
  switch (state) {
    case State::Idle:
      for (SlotReel& reel : m_reels) reel.RestoreScales();
      break;
    case State::Spinning:
      ResetReels();
      ShowFirstLines(0);
      StartSlot();
      break;
    case State::Result:
      ShowWinningLines();
      PayWin();
      break;
  }
}

void qvCCBLayerSlot::OnExitState(State state) {
  if (state == State::Spinning) StopSlot();
}

void qvCCBLayerSlot::OnUpdateState(float dt) {
  if (m_state == State::Spinning) {
    UpdateLight(dt);
    UpdateReels(dt);
  } else if (m_state == State::Result) {
    CycleWinningLines(dt);
  }
}

void qvCCBLayerSlot::ResetReels() {
  m_payout = {};
  for (SlotReel& reel : m_reels) reel.Reset();
}

bool qvCCBLayerSlot::ChargeBet() {
  if (!SlotMachine::ChargeSpin(m_stake)) return false;
  // The last win stays on show until the new spin has been paid for.
  m_totalWin = 0;
  m_betsCharged = AddToBalance(m_betsCharged, m_stake.GetTotal());
  Account().SyncAssets();
  UpdateSlotInfo();
  return true;
}

void qvCCBLayerSlot::StartSlot() {
  for (SlotReel& reel : m_reels) reel.Start();
  m_nextReelToStop = 0;
  const auto target = [this](int reel) { return m_reels[reel].GetResult()[SlotMachine::Middle]; };
  g_printf("qvSceneSlot::Target Value : %d %d %d %d %d\n", target(0), target(1), target(2), target(3), target(4));
}

// Moves the reels that still run, but settles them strictly from left to right. One that arrives
// early runs on until its turn, and Settle takes back the overrun. The frame after the last one
// settles finds all stopped and judges them, and the frame after that leaves Spinning before it
// updates, so a spin is judged once.
void qvCCBLayerSlot::UpdateReels(float dt) {
  if (std::ranges::all_of(m_reels, &SlotReel::IsStopped)) return CheckReward();
  for (int index = m_nextReelToStop; index < kReelCount; ++index) {
    SlotReel& reel = m_reels[index];
    reel.Advance(dt);
    if (index != m_nextReelToStop || !reel.HasArrived()) continue;
    reel.Settle();
    // Raised inside the loop, so if reels 0 and 1 have both arrived, both settle in this frame.
    ++m_nextReelToStop;
  }
}

void qvCCBLayerSlot::UpdateLight(float dt) {
  if (!HasElapsed(m_lightTimer, dt, kLightSeconds)) return;
  for (int light = 0; light < kLightsPerSide; ++light) {
    m_leftLights[light]->setHighlighted(light == m_nextLight);
    m_rightLights[light]->setHighlighted(light == m_nextLight);
  }
  m_nextLight = (m_nextLight + 1) % kLightsPerSide;
}

void qvCCBLayerSlot::StopSlot() {
  for (SlotReel& reel : m_reels) reel.Stop();
}

void qvCCBLayerSlot::CheckReward() {
  SlotMachine::SpinResult result{};
  std::ranges::transform(m_reels, result.begin(), &SlotReel::GetResult);
  m_payout = SlotMachine::JudgeSpin(result, m_stake, DesignTable<qvDataRewardSlotList>());
  for (int line = 0; line < kLineCount; ++line) {
    if (m_payout.lines[line].row) LogWin(line, m_payout.lines[line]);
  }
  ChangeState(m_payout.multiplier > 0 ? State::Result : State::Idle);
}

void qvCCBLayerSlot::ShowWinningLines() {
  for (int line = 0; line < kLineCount; ++line) {
    const qvDataRewardSlot* row = m_payout.lines[line].row;
    m_lines[line]->setVisible(row != nullptr);
    for (int reel = 0; row && reel < kReelCount; ++reel) {
      // A place in the row that accepts any symbol is not lit. For the others, kLines tells which
      // row of the window this line crosses on the reel.
      if (row->GetReels()[reel] != qvDataRewardSlot::kAnySymbol)
        m_reels[reel].Highlight(SlotMachine::kLines[line][reel]);
    }
  }
  m_shownLine = kAllWinningLines;
  m_lineTimer = m_blinkTimer = 0;
}

void qvCCBLayerSlot::PayWin() {
  m_totalWin = m_payout.bones;
  if (m_bigWin && m_payout.IsBigWin()) m_bigWin->ShowAndPlay();
  SlotMachine::PayOut(m_payout);
  Account().SyncAssets();
  // Follows PayOut, so that the bones on the label include the win.
  UpdateSlotInfo();
}

// All winning lines stay lit together for the first kLineSeconds; after that they take turns, and
// the one on show blinks.
void qvCCBLayerSlot::CycleWinningLines(float dt) {
  if (m_payout.multiplier > 0 && HasElapsed(m_lineTimer, dt, kLineSeconds)) {
    do {
      m_shownLine = (m_shownLine + 1) % kLineCount;
    } while (!m_payout.lines[m_shownLine].row);
    ShowFirstLines(0);
    m_lines[m_shownLine]->setVisible(true);
    // Gives the new line its full time lit before it first blinks off.
    m_blinkTimer = 0;
  }
  if (m_shownLine != kAllWinningLines && HasElapsed(m_blinkTimer, dt, kBlinkSeconds)) {
    m_lines[m_shownLine]->setVisible(!m_lines[m_shownLine]->isVisible());
  }
}

void qvCCBLayerSlot::ShowFirstLines(int count) {
  for (int line = 0; line < kLineCount; ++line) m_lines[line]->setVisible(line < count);
}

void qvCCBLayerSlot::UpdateSlotInfo() {
  m_lineCountLabel->setString(Util::String::FromInt(m_stake.lineCount));
  m_betLabel->setString(Util::String::FromInt(m_stake.GetBetPerLine()));
  m_totalBetLabel->setString(Util::String::FromInt(m_stake.GetTotal()));
  m_winLabel->setString(Util::String::FromInt(m_totalWin));
  m_bonesLabel->setString(Util::String::FromInt(PlayerRecord().Bone));
}
