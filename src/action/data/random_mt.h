#pragma once

#include <functional>
#include <random>
#include <span>

/// The game's dice: one Mersenne Twister, seeded by the host when it is first used. The draws are the same with every
/// standard library, so a seed repeats a run anywhere. Draws are for the main thread only, but the first call to
/// GetEngine may come from any thread.
class RandomMT {
 public:
  RandomMT() = delete;

  static std::mt19937& GetEngine();
  /// Takes a new seed from the host at the next draw, for a process that plays several seeded runs. Call it between
  /// runs, while nothing draws.
  static void Init();

  /// From `low` to `high`, both included. An empty range gives `low`.
  static int RandomNumberRange(int low, int high);
  /// An index, each as likely as its weight; -1 when there is no weight at all.
  static int RandomNumberRangeWeight(std::span<const int> weights);
  /// Any int, but the same one for a whole second.
  static int RandomNumber();
  /// It seeds a generator of its own, and leaves the shared one alone.
  static void Shuffle(std::span<int> values);

  /// Hands the ranged and weighted draws to a test, and returns the source before. An empty one restores the dice.
  using DrawSource = std::function<int(int low, int high)>;
  static DrawSource SetDrawSource(DrawSource source);
};
