/*
 * Checks the helpers of ActionUtil against numbers worked out by hand: frame boxes and points,
 * turning an actor, attack reach and arcs. The box test uses the engine fixture because it needs a
 * real sprite.
 */
#include "action/data/action_util.h"

#include "action/messages/sprite_messages.h"
#include "action/support/listener.h"
#include "framework/game/game_object_manager.h"
#include "platform/engine/sprite.h"
#include "support/engine_fixture.h"

namespace {

using Math::float3;
using Math::float4;
using FrameBoxes = Testing::EngineTest;

TEST_F(FrameBoxes, AreMeasuredFromTheAnchorAndMirrorWithTheSprite) {
  Engine::Sprite* sprite = Engine::Sprite::create();
  sprite->setContentSize({100, 80});
  sprite->setAnchorPoint({0.5f, 0});
  // The box is x, y, width and height from the picture's top left; the result is left, top, right
  // and bottom from the anchor at (50, 0). So 10 - 50 = -40, 80 - 20 = 60, -40 + 30 = -10 and 60 -
  // 40 = 20.
  EXPECT_EQ(ActionUtil::GetCurrentCollBox(sprite, {10, 20, 30, 40}), float4(-40, 60, -10, 20));
  sprite->setFlippedX(true);
  EXPECT_EQ(ActionUtil::GetCurrentCollBox(sprite, {10, 20, 30, 40}), float4(10, 60, 40, 20));
  // Mirroring is about the picture's middle, not the anchor: x 10 becomes 90, and less the
  // anchor's 25 that is 65.
  sprite->setAnchorPoint({0.25f, 0.5f});
  EXPECT_EQ(ActionUtil::GetCurrentCollPoint(sprite, {10, 20, 9}), float3(65, 20, 0));
}

TEST(ActionUtil, TurnsOnlyAnActorThatFacesTheOtherWay) {
  const auto actor = Game::GameObject::Create();
  auto* listener = new Testing::Listener<ActionGame::NotifyFlipX>;
  actor->AttachGameComponent(listener);
  actor->OnActivate();
  // The new actor already faces this way, so nothing is sent.
  ActionUtil::SendMsgNotifyFlipX(actor, false);
  ActionUtil::SendMsgNotifyFlipX(actor, true);
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_TRUE(listener->heard[0].flipX);
}

TEST(ActionUtil, ReachIncludesItsBoundsAndIgnoresHeight) {
  BaseGameFeature::GameObjectManager objects;
  const auto placeAt = [&](float3 position) {
    const auto object = Game::GameObject::Create();
    object->GetState().position = position;
    objects.AttachGameObject(object);
    return object->GetUniqueId();
  };
  const int hero = placeAt({100, 100, 0});
  // A target 50 away in x and 10 in y is just within reach, whatever its z.
  EXPECT_TRUE(ActionUtil::IsAttackable(hero, placeAt({50, 110, 500})));
  EXPECT_FALSE(ActionUtil::IsAttackable(hero, placeAt({49.5f, 100, 0})));
  EXPECT_FALSE(ActionUtil::IsAttackable(hero, placeAt({100, 89, 0})));
  EXPECT_FALSE(ActionUtil::IsAttackable(hero, kNoObjectId));
}

TEST(ActionUtil, AnArcPeaksWhereItIsTold) {
  const std::pair<float, float> points[] = {{-1, 20}, {0.125f, 80}, {0.25f, 100}, {0.625f, 80}, {1, 20}};
  // The climb reached is 1 - d * d, where d is the distance from the peak as a share of that side.
  // At 0.625, d is 0.375 / 0.75 = 0.5, giving 20 + 80 * 0.75 = 80. A time before 0 counts as 0.
  for (const auto& [t, height] : points) EXPECT_FLOAT_EQ(ActionUtil::VectorParabola(t, 20, 100, 0.25f), height) << t;
  EXPECT_EQ(ActionUtil::VectorParabola(0.25f, float3(), float3(4, 8, 100), 0.5f), float3(3, 6, 75));
}

}  // namespace
