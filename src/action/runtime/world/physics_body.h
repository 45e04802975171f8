#pragma once

#include <memory>

#include "framework/math/float2.h"

class b2Body;
class b2World;
struct b2Vec2;

inline constexpr float kPixelsPerMetre = 72;

b2Vec2 ToMetres(Math::float2 pixels);

/// Owns one body of a physics world. A world takes its bodies with it, and its handles are then simply empty.
/// Everything is in pixels, with depth and height together on the vertical axis.
class PhysicsBody {
 public:
  PhysicsBody() = default;
  PhysicsBody(const std::shared_ptr<b2World>& world, b2Body* body) : m_world(world), m_body(body) {}
  PhysicsBody(PhysicsBody&& other) noexcept = default;
  PhysicsBody& operator=(PhysicsBody&& other) noexcept;
  ~PhysicsBody() { Destroy(); }

  bool Exists() const { return !m_world.expired(); }
  void Destroy();

  // These do nothing on an empty handle.
  void SetPosition(Math::float2 position);
  void SetVelocity(Math::float2 velocity);
  void SetEnabled(bool enabled);

 private:
  std::weak_ptr<b2World> m_world;
  b2Body* m_body = nullptr;
};
