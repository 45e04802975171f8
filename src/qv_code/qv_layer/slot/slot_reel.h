#pragma once

#include <optional>
#include <vector>

#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "qv_code/qv_game/rules/slot_machine.h"

/// The picture of a symbol, on the reels and in the payout table.
Util::String SlotSymbolPicture(int symbol);

/// One reel of the slot machine: a strip of symbols that runs down behind a window of three rows. It starts with the
/// symbols of the last spin in sight, and ends with the new result.
class SlotReel {
 public:
  using Pictures = std::array<Engine::RefPtr<Engine::Texture>, SlotMachine::kSymbolCount>;

  /// Puts the window into `holder`. The further right a reel stands, the longer its strip. The pictures must outlive
  /// it.
  void Build(Engine::Node& holder, int reelIndex, const Pictures& pictures);

  /// Draws a new strip and result, and winds back to the strip's start.
  void Reset();
  const SlotMachine::ReelResult& GetResult() const { return *m_result; }

  // The spin.
  void Start();
  void Advance(float dt);
  /// Whether the result has come into the window.
  bool HasArrived() const;
  /// Stops with a little bump, with the result exactly in the window.
  void Settle();
  void Stop() { m_isStopped = true; }
  bool IsStopped() const { return m_isStopped; }

  // The result.
  /// Makes a winning symbol pulse until the next reset.
  void Highlight(SlotMachine::Row row);
  void RestoreScales();

 private:
  int GetResultStart() const { return static_cast<int>(m_symbols.size()) - SlotMachine::kRowCount; }
  /// How far the strip still has to run. Negative once it has gone too far.
  float GetDistanceLeft() const;

  const Pictures* m_pictures = nullptr;
  Engine::Node* m_strip = nullptr;
  std::vector<Engine::Sprite*> m_symbols;  ///< From the bottom up.
  std::optional<SlotMachine::ReelResult> m_result;
  float m_speed = 0;
  bool m_isStopped = true;
};
