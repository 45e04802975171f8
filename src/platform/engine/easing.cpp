#include "platform/engine/easing.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float backIn(float t) {
  constexpr float kOvershoot = 1.7f;  // about a tenth of the way
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A spring that swings three times and a quarter while it dies down.
float elastic(float t) { return 1 - std::exp2(-8 * t) * std::cos(6.5f * kPi * t); }

/// A fall and two rebounds.
float bounce(float t) { return 1 - std::abs(std::cos(2.5f * kPi * t)) * (1 - t * t) * std::exp2(-4 * t * t); }

}  // namespace

float ease(Easing easing, float t) {
  if (t >= 1) return 1;
  switch (easing) {
    case Easing::Linear: return t;
    case Easing::Step: return 0;
    case Easing::In: return t * t * t;
    case Easing::Out: return 1 - ease(Easing::In, 1 - t);
    case Easing::InOut: return (1 - std::cos(kPi * t)) / 2;
    case Easing::BackIn: return backIn(t);
    case Easing::BackOut: return 1 - backIn(1 - t);
    case Easing::Elastic: return elastic(t);
    case Easing::Bounce: return bounce(t);
  }
  return t;
}

}  // namespace Engine
