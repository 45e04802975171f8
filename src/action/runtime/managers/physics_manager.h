#pragma once

#include <cstdint>
#include <memory>

#include "action/runtime/world/physics_body.h"
#include "framework/core/singleton.h"
#include "framework/game/manager.h"
#include "framework/math/float3.h"

struct ActionMapUnit;

/// The solid side of a stage: platforms, slopes, the map's edges and a body for each actor. After the objects have set
/// their velocities it steps the world, and writes back where each has got to and whether it stands.
///
/// The world has no gravity, which is the controllers' business, and actors pass through each other.
class PhysicsManager : public Game::Manager {
  PUMO_CLASS(PhysicsManager, Game::Manager);
  PUMO_SINGLETON(PhysicsManager);

 public:
  /// Pixels. A body is made centred on its object's position, but the object's feet are read back this far below.
  static constexpr float kActorRadius = 16;

  void OnFrame() override;

  // Without a world all the rest does nothing, and new bodies are empty.
  virtual void CreateWorld();
  virtual void DestroyWorld();
  b2World* GetWorld() const { return m_world.get(); }
  /// How often time has moved the bodies.
  std::uint64_t GetStepCount() const { return m_stepCount; }

  // The map. It has a bottom edge and a left edge; on the right there is only the block.
  void SetupMap();
  /// Slides both edges along, for a map that drops its beginning.
  void MoveEdgesTo(float x) { m_edges.SetPosition({x, 0}); }
  /// Puts the block, a wall as high as the map, at that x. A negative one takes it away.
  void SetBlockBody(float x);
  float GetBlockPosition() const { return m_blockPosition; }
  /// `offset` is where the piece's bottom left corner lies in the world.
  void CreatePhysicsMapUnit(ActionMapUnit* unit, Math::float2 offset);
  void DestroyPhysicsMapUnit(ActionMapUnit* unit);

  // Bodies that carry the position of a game object.
  PhysicsBody CreateActorBody(int uniqueId, const Math::float3& position);
  /// A solid box of that size, centred on the position.
  PhysicsBody CreateObstacleBody(int uniqueId, const Math::float3& position, Math::float2 size);
  /// The x that an actor whose feet are at `from` would get to on a level way to `toX`, before scenery stopped it.
  float FindReach(const Math::float3& from, float toX) const;

 private:
  std::shared_ptr<b2World> m_world;
  PhysicsBody m_edges;
  PhysicsBody m_block;
  float m_blockPosition = 0;
  std::uint64_t m_stepCount = 0;
};
