#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <limits>

#include "action/data/random_mt.h"

namespace Testing {

/// Loads the dice while it lives. Ranged and weighted draws give the listed numbers in turn, and `fallback` after them.
/// A weighted draw runs from 1 to the sum of the weights; a range of one number draws nothing.
class ScriptedDraws {
 public:
  // These two stand for the ends of whatever range is asked for.
  static constexpr int kLowest = std::numeric_limits<int>::min();
  static constexpr int kHighest = std::numeric_limits<int>::max();

  explicit ScriptedDraws(std::initializer_list<int> draws = {}, int fallback = kHighest)
      : m_draws(draws),
        m_fallback(fallback),
        m_previous(RandomMT::SetDrawSource([this](int low, int high) { return Next(low, high); })) {}
  ScriptedDraws(const ScriptedDraws&) = delete;
  ScriptedDraws& operator=(const ScriptedDraws&) = delete;
  ~ScriptedDraws() { RandomMT::SetDrawSource(std::move(m_previous)); }

  void Add(std::initializer_list<int> draws) { m_draws.insert(m_draws.end(), draws); }
  bool IsUsedUp() const { return m_draws.empty(); }

 private:
  int Next(int low, int high) {
    if (m_draws.empty()) return std::clamp(m_fallback, low, high);
    const int draw = m_draws.front();
    m_draws.pop_front();
    if (draw != kLowest && draw != kHighest && (draw < low || draw > high)) {
      ADD_FAILURE() << "the scripted draw " << draw << " is outside " << low << " to " << high;
    }
    return std::clamp(draw, low, high);
  }

  std::deque<int> m_draws;
  int m_fallback;
  RandomMT::DrawSource m_previous;
};

}  // namespace Testing
