#include "action/runtime/managers/physics_manager.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "action/runtime/world/action_map.h"
#include "action/runtime/world/action_map_unit.h"
#include "action/runtime/world/action_world.h"
#include "framework/game/game_object.h"
#include "platform/engine/declared.h"
#include "platform/engine/tmx_reader.h"

namespace {

constexpr int kVelocityIterations = 10;
constexpr int kPositionIterations = 2;

// Actors collide with scenery, and with nothing else.
constexpr uint16 kSceneryCategory = 0x0001;
constexpr uint16 kActorCategory = 0x0002;
constexpr uint16 kAllCategories = 0xFFFF;

/// A surface whose normal points sideways by more than this cannot be stood on.
constexpr float kWallNormal = 0.9f;
/// A body at rest on a tile meets the next one's corner at least this upright.
constexpr float kBrushNormal = 0.95f;
/// The user data of a solid tile's fixture.
constexpr uintptr_t kFlatTop = 1;
/// Pixels. Box2D merges the corners of a flatter slope, and aborts on the line that is left.
constexpr float kLeastSlopeHeight = 0.5f;

// What the tiles' properties may hold.
const Engine::Declared kTileTypeProperty{
    Engine::Tmx::kTileSetFile, Engine::Tmx::kTileProperty, ActionMapUnit::kTileType,
    Engine::Text("\"slope\" for a platform tile that slopes, another word for one that is not solid; on the tile of a "
                 "character's object, its character's key")};
const Engine::Declared kSlopeLeftProperty{
    Engine::Tmx::kTileSetFile, Engine::Tmx::kTileProperty, ActionMapUnit::kSlopeLeft,
    Engine::Number(0, ActionMapUnit::kTileSize, "pixels of a slope at its left edge")};
const Engine::Declared kSlopeRightProperty{
    Engine::Tmx::kTileSetFile, Engine::Tmx::kTileProperty, ActionMapUnit::kSlopeRight,
    Engine::Number(0, ActionMapUnit::kTileSize, "pixels of a slope at its right edge")};

struct Material {
  float friction;
  float density;
  uint16 category = kSceneryCategory;
  uint16 mask = kAllCategories;
};

// Nothing has restitution: bounces belong to the states, and one of the world's own would repeat a landing.
constexpr Material kEdge{.friction = 0.2f, .density = 0};
constexpr Material kTile{.friction = 0, .density = 1};
constexpr Material kObstacle{.friction = 0.2f, .density = 1};
constexpr Material kActor{.friction = 0.1f, .density = 1, .category = kActorCategory, .mask = kSceneryCategory};

/// Smooths the seams of a floor. A body that rests on it brushes the corner of each next tile, which would make it
/// hop; so a corner that is only brushed from above counts as part of the flat top.
class PhysicsContactListener : public b2ContactListener {
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    b2Vec2& normal = contact->GetManifold()->localNormal;
    if (contact->GetFixtureA()->GetUserData().pointer == kFlatTop && normal.y > kBrushNormal) normal.Set(0, 1);
  }
};

/// How far along a ray the first piece of scenery lies, from 0 to 1.
struct NearestScenery : b2RayCastCallback {
  float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fractionOfHit) override {
    if (fixture->GetFilterData().categoryBits == kSceneryCategory) fraction = std::min(fraction, fractionOfHit);
    return fraction;
  }

  float fraction = 1;
};

class StageWorld : public b2World {
 public:
  StageWorld() : b2World(b2Vec2(0, 0)) {
    SetAllowSleeping(false);
    SetContactListener(&m_listener);
  }

 private:
  PhysicsContactListener m_listener;
};

void AddFixture(b2Body& body, const b2Shape& shape, const Material& material) {
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.friction = material.friction;
  fixture.density = material.density;
  fixture.filter.categoryBits = material.category;
  fixture.filter.maskBits = material.mask;
  body.CreateFixture(&fixture);
}

b2Body* AddBody(b2World& world, const b2BodyDef& definition, const b2Shape& shape, const Material& material) {
  b2Body* body = world.CreateBody(&definition);
  AddFixture(*body, shape, material);
  return body;
}

b2BodyDef SceneryAt(Math::float2 position) {
  b2BodyDef definition;
  definition.position = ToMetres(position);
  return definition;
}

/// The user data is the object's unique id. Ids start at 1, which leaves 0 for scenery.
b2BodyDef ObjectAt(int uniqueId, const Math::float3& position, b2BodyType type) {
  b2BodyDef definition = SceneryAt({position.x, position.y + position.z});
  definition.type = type;
  definition.fixedRotation = true;
  definition.userData.pointer = static_cast<uintptr_t>(uniqueId);
  return definition;
}

b2EdgeShape EdgeTo(Math::float2 end) {
  b2EdgeShape edge;
  edge.SetTwoSided(b2Vec2(0, 0), ToMetres(end));
  return edge;
}

b2PolygonShape Box(Math::float2 size) {
  const b2Vec2 half = ToMetres(size / 2);
  b2PolygonShape box;
  box.SetAsBox(std::abs(half.x), std::abs(half.y));
  return box;
}

b2Body* AddSlope(b2World& world, Math::float2 corner, float leftHeight, float rightHeight) {
  const bool isFlat = std::abs(leftHeight) < kLeastSlopeHeight && std::abs(rightHeight) < kLeastSlopeHeight;
  if (isFlat || !std::isfinite(leftHeight + rightHeight)) return nullptr;
  constexpr float kWidth = ActionMapUnit::kTileSize;
  const b2Vec2 corners[] = {ToMetres({0, 0}), ToMetres({kWidth, 0}), ToMetres({kWidth, rightHeight}),
                            ToMetres({0, leftHeight})};
  b2PolygonShape slope;
  slope.Set(corners, std::size(corners));
  return AddBody(world, SceneryAt(corner), slope, kTile);
}

/// A tile without properties is solid. Of those with some, only a slope gets a body.
b2Body* AddTile(b2World& world, Math::float2 corner, const Engine::ValueMap* properties) {
  if (!properties || properties->empty()) {
    constexpr Math::float2 kSize(ActionMapUnit::kTileSize, ActionMapUnit::kTileSize);
    b2Body* tile = AddBody(world, SceneryAt(corner + kSize / 2), Box(kSize), kTile);
    tile->GetFixtureList()->GetUserData().pointer = kFlatTop;
    return tile;
  }
  if (properties->get(kTileTypeProperty.attribute).asString() != ActionMapUnit::kSlope) return nullptr;
  return AddSlope(world, corner, properties->get(kSlopeLeftProperty.attribute).asFloat(),
                  properties->get(kSlopeRightProperty.attribute).asFloat());
}

struct Touches {
  bool floor = false;
  bool wall = false;
};

Touches FindTouches(const b2Body& body) {
  Touches touches;
  for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
    const b2Manifold& manifold = *edge->contact->GetManifold();
    if (!edge->contact->IsTouching() || manifold.pointCount == 0) continue;
    // The normal is the scenery's, and points out of it.
    if (std::abs(manifold.localNormal.x) > kWallNormal) {
      touches.wall = true;
    } else if (manifold.localNormal.y > 0) {
      touches.floor = true;
    }
  }
  return touches;
}

/// Standing moves the ground line to the feet. In the air the line stays, and the height makes up the difference.
void WriteBack(const b2Body& body, GameObjectState& state) {
  const Touches touches = FindTouches(body);
  const float feet = body.GetPosition().y * kPixelsPerMetre - PhysicsManager::kActorRadius;
  state.grounded = touches.floor && state.velocity.z <= 0;
  if (state.grounded) {
    state.velocity.z = 0;
    state.position.y = feet;
  } else if (touches.wall) {
    state.velocity.x = 0;
  }
  state.position.x = body.GetPosition().x * kPixelsPerMetre;
  state.position.z = feet - state.position.y + state.hoverOffset.z;
}

}  // namespace

PUMO_REGISTER(PhysicsManager);

void PhysicsManager::CreateWorld() { m_world = std::make_shared<StageWorld>(); }

void PhysicsManager::DestroyWorld() { m_world.reset(); }

void PhysicsManager::OnFrame() {
  if (!m_world) return;
  const float dt = ActionWorld::FrameTime();
  m_world->Step(dt, kVelocityIterations, kPositionIterations);
  if (dt > 0) ++m_stepCount;

  for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext()) {
    const int uniqueId = static_cast<int>(body->GetUserData().pointer);
    if (uniqueId == 0) continue;
    if (Game::GameObject* object = ActionWorld::FindObject(uniqueId)) WriteBack(*body, object->GetState());
  }
}

void PhysicsManager::SetupMap() {
  const ActionMap* map = ActionWorld::Map();
  if (!m_world || !map) return;
  const b2EdgeShape upright = EdgeTo({0, map->GetSizeY()});

  b2Body* edges = AddBody(*m_world, SceneryAt({}), EdgeTo({map->GetSizeX(), 0}), kEdge);
  AddFixture(*edges, upright, kEdge);
  m_edges = PhysicsBody(m_world, edges);

  m_block = PhysicsBody(m_world, AddBody(*m_world, SceneryAt({}), upright, kEdge));
  m_block.SetEnabled(m_blockPosition > 0);
}

void PhysicsManager::SetBlockBody(float x) {
  m_blockPosition = std::max(x, 0.0f);
  m_block.SetEnabled(x >= 0);
  m_block.SetPosition({m_blockPosition, 0});
}

void PhysicsManager::CreatePhysicsMapUnit(ActionMapUnit* unit, Math::float2 offset) {
  if (!m_world || !unit || !unit->platformLayer) return;
  const Engine::TileLayer& layer = *unit->platformLayer;
  const Engine::GridSize size = layer.getLayerSize();
  for (int column = 0; column < size.columns; ++column) {
    for (int row = 0; row < size.rows; ++row) {
      const int gid = layer.getTileGidAt(column, row);
      if (gid == 0) continue;
      const Engine::Vec2 corner = layer.getPositionAt(column, row);
      b2Body* tile =
          AddTile(*m_world, Math::float2(corner.x, corner.y) + offset, unit->tiledMap->getPropertiesForGid(gid));
      if (tile) unit->bodies.emplace_back(m_world, tile);
    }
  }
}

void PhysicsManager::DestroyPhysicsMapUnit(ActionMapUnit* unit) {
  if (unit) unit->bodies.clear();
}

PhysicsBody PhysicsManager::CreateActorBody(int uniqueId, const Math::float3& position) {
  if (!m_world) return {};
  b2CircleShape feet;
  feet.m_radius = kActorRadius / kPixelsPerMetre;
  return {m_world, AddBody(*m_world, ObjectAt(uniqueId, position, b2_dynamicBody), feet, kActor)};
}

PhysicsBody PhysicsManager::CreateObstacleBody(int uniqueId, const Math::float3& position, Math::float2 size) {
  if (!m_world) return {};
  return {m_world, AddBody(*m_world, ObjectAt(uniqueId, position, b2_staticBody), Box(size), kObstacle)};
}

float PhysicsManager::FindReach(const Math::float3& from, float toX) const {
  if (!m_world) return toX;
  // The ray runs from the body's centre to where its front would be.
  const float front = std::copysign(kActorRadius, toX - from.x);
  const float length = toX + front - from.x;
  const Math::float2 centre(from.x, from.y + from.z + kActorRadius);
  NearestScenery nearest;
  m_world->RayCast(&nearest, ToMetres(centre), ToMetres(centre + Math::float2(length, 0)));
  return toX - length * (1 - nearest.fraction);
}
