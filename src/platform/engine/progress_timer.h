#pragma once

#include "platform/engine/sprite.h"

namespace Engine {

/// Shows a slice of a sprite that grows clockwise from twelve o'clock, as a skill's cooldown does.
/// It has the sprite's size, and is anchored at its centre at first.
class ProgressTimer : public Node {
 public:
  static constexpr float kFull = 100;

  explicit ProgressTimer(Sprite* sprite);
  static ProgressTimer* create(Sprite* sprite) { return Engine::create<ProgressTimer>(sprite); }

  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return m_sprite; }
  /// Kept within 0 to 100.
  void setPercentage(float percentage);
  float getPercentage() const { return m_percentage; }
  void setReverseDirection(bool counterClockwise) { m_counterClockwise = counterClockwise; }

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  RefPtr<Sprite> m_sprite;
  float m_percentage = 0;
  bool m_counterClockwise = false;
};

}  // namespace Engine
