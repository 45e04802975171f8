/*
 * Ties each body to its world through a weak pointer, which alone decides whether the handle is
 * empty. The body pointer may be stale and is used only after the world has been found alive.
 */
#include "action/runtime/world/physics_body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <utility>

// 36 pixels become 0.5 metres.
b2Vec2 ToMetres(Math::float2 pixels) { return {pixels.x / kPixelsPerMetre, pixels.y / kPixelsPerMetre}; }

PhysicsBody& PhysicsBody::operator=(PhysicsBody&& other) noexcept {
  if (this == &other) return *this;
  // The old body must go first; once the members are overwritten nothing here could destroy it.
  Destroy();
  m_world = std::move(other.m_world);
  // The other handle keeps this pointer, but its world was moved out, so it counts as empty.
  m_body = other.m_body;
  return *this;
}

void PhysicsBody::Destroy() {
  if (const std::shared_ptr<b2World> world = m_world.lock()) world->DestroyBody(m_body);
  m_world.reset();
}

void PhysicsBody::SetPosition(Math::float2 position) {
  if (Exists()) m_body->SetTransform(ToMetres(position), 0);
}

void PhysicsBody::SetVelocity(Math::float2 velocity) {
  if (Exists()) m_body->SetLinearVelocity(ToMetres(velocity));
}

void PhysicsBody::SetEnabled(bool enabled) {
  if (Exists()) m_body->SetEnabled(enabled);
}
