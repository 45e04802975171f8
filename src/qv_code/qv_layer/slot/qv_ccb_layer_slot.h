#pragma once

#include <array>
#include <optional>

#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"
#include "qv_code/qv_layer/slot/slot_reel.h"

inline const LayoutFile kSlotLayout{"ccb_data/slotmachine.ccbi"};
/// The big win, a plain layer that the machine shows over itself.
inline const LayoutFile kBigWinLayout{"ccb_data/slotmachine_result.ccbi"};

namespace Engine {
class Label;
class MenuItemImage;
}  // namespace Engine

/// The slot machine. The player sets the lines and the bet, and drags the lever down; the bones are taken as the reels
/// start, and the win is paid when the last has stopped.
class qvCCBLayerSlot : public qvCCBLayerBase {
 public:
  // The names that its layouts use.
  static constexpr const char* kLeverTop = "NodeSlotBarStart";
  static constexpr const char* kLeverBottom = "NodeSlotBarEnd";

  enum class State {
    Idle = 0,
    Spinning = 1,  ///< Bet, lines and lever are locked.
    Result = 2,    ///< The winning lines are on show.
  };

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void UpdateLayer(float dt) override;

  /// Takes effect in the next frame.
  void ChangeState(State state) { m_requestedState = state; }
  State GetState() const { return m_state; }
  /// What the last spin paid.
  int GetTotalWin() const { return m_totalWin; }
  /// What all spins of this visit cost.
  int GetBetsCharged() const { return m_betsCharged; }
  Engine::Node* GetNodeSlotPos(int reel) const { return m_reelHolders[reel]; }

  // The lever.
  void onTouchesBegan(const Engine::Touches& touches, Engine::Event* event) override;
  void onTouchesMoved(const Engine::Touches& touches, Engine::Event* event) override;
  void onTouchesEnded(const Engine::Touches& touches, Engine::Event* event) override;
  void onTouchesCancelled(const Engine::Touches&, Engine::Event*) override { ReleaseLever(); }

 private:
  static constexpr int kLightsPerSide = 7;
  static constexpr int kAllWinningLines = -1;

  // The buttons.
  void OnBack();
  void OnSlot() {}
  void OnHelp();
  void OnBet();
  void OnLine();
  /// False while the stake is locked. It ends the show of the last result.
  bool BeginStakeChange();
  bool IsLocked() const { return m_requestedState.value_or(m_state) == State::Spinning || m_state == State::Spinning; }
  void ReleaseLever();

  // The states.
  void OnEnterState(State state);
  void OnExitState(State state);
  void OnUpdateState(float dt);

  // The spin.
  void ResetReels();
  /// False, and nothing is taken, when the bones do not cover the stake.
  bool ChargeBet();
  void StartSlot();
  void UpdateReels(float dt);
  void UpdateLight(float dt);
  void StopSlot();
  void CheckReward();

  // The result.
  void ShowWinningLines();
  void PayWin();
  void CycleWinningLines(float dt);
  void OnAnimEndBigWin() { m_bigWin->setVisible(false); }

  qvCCBLayerBase* AddHiddenLayer(const LayoutFile& file);
  void ShowFirstLines(int count);
  void UpdateSlotInfo();

  Engine::Label* m_lineCountLabel = nullptr;
  Engine::Label* m_betLabel = nullptr;
  Engine::Label* m_totalBetLabel = nullptr;
  Engine::Label* m_winLabel = nullptr;
  Engine::Label* m_bonesLabel = nullptr;
  qvCCBLayerBase* m_bigWin = nullptr;
  qvCCBLayerBase* m_payoutPopup = nullptr;

  Engine::MenuItemImage* m_knob = nullptr;
  Engine::Node* m_leverTop = nullptr;     ///< A pull begins in its box.
  Engine::Node* m_leverBottom = nullptr;  ///< A pull counts once the touch has been in its box.
  Engine::Vec2 m_knobRest;
  bool m_isDragging = false;
  bool m_isPulled = false;

  std::array<Engine::MenuItemImage*, kLightsPerSide> m_leftLights{};
  std::array<Engine::MenuItemImage*, kLightsPerSide> m_rightLights{};
  int m_nextLight = 0;
  float m_lightTimer = 0;

  SlotReel::Pictures m_symbolPictures;
  std::array<Engine::Layer*, SlotMachine::kReelCount> m_reelHolders{};
  std::array<SlotReel, SlotMachine::kReelCount> m_reels;
  int m_nextReelToStop = 0;

  std::array<Engine::Sprite*, SlotMachine::kLineCount> m_lines{};
  int m_shownLine = kAllWinningLines;
  float m_lineTimer = 0;
  float m_blinkTimer = 0;

  State m_state = State::Idle;
  std::optional<State> m_requestedState;
  SlotMachine::Stake m_stake;
  SlotMachine::Payout m_payout;
  int m_totalWin = 0;
  int m_betsCharged = 0;
};
