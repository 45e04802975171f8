/*
 * Drives one fighter's CmpAnimation through messages and direct updates and checks what it sends,
 * plays and draws. A spy on the actor and the sound output write to one shared journal, so the
 * order of messages and sounds can be compared as a list. Some tests advance the animation by hand
 * with exact times, others step the whole arena or read pixels back. Test data is changed in place
 * before Play, since the animation reads it from there.
 */
#include "action/data/action_util.h"
#include "action/messages/collision_messages.h"
#include "action/runtime/components/cmp_shadow.h"
#include "action/support/arena.h"
#include "platform/engine/texture_cache.h"

namespace {

using namespace ActionGame;
using Testing::Actor;
using testing::ElementsAre;
using testing::IsEmpty;

struct Animations : Testing::ArenaTest {
  void AddSound(const char* animName, int time, const char* sound) {
    const auto notify = tAnimNotify_PlaySound::Create();
    notify->Time = time;
    notify->SoundName = sound;
    AnimData(animName).NotifyInfo.Append(notify);
  }
  // Returns only what this call caused: the journal is emptied by the exchange, so entries never
  // leak into the next expectation. Advance works the same way.
  std::vector<std::string> Play(const char* name, bool restart = true) {
    ActionUtil::SendMsgPlayAnim(actor, name, restart);
    return std::exchange(journal, {});
  }
  std::vector<std::string> Advance(float dt) {
    animation.UpdateAnimation(dt);
    return std::exchange(journal, {});
  }

  // Must stay above actor, whose initializer hands this listener over; members are built in the
  // order of their declaration. The two references below in turn need a finished actor.
  SmartPtr<Testing::Listener<SetCollInfo>> boxes = new Testing::Listener<SetCollInfo>;
  Actor actor = AddFighter(300, Team::Player,
                           {new Testing::Spy<NotifyResetHitList, SetCollInfo, AnimEnd>("own", journal), boxes});
  CmpAnimation& animation = Animation(actor);
  Engine::Sprite& sprite = *animation.GetSprite();
};

// Play fires just one of the two notifies set to time 0; the other waits for the next update. An
// update moves on by one frame at most, however long it is, yet it fires the notifies that have
// come due. One set beyond the end still fires, just before AnimEnd.
TEST_F(Animations, ShowOneFrameAnUpdateButFireEveryNotifyThatIsDue) {
  AddSound("wave", 0, "first");
  AddSound("wave", 0, "second");
  AddSound("wave", 500, "third");
  AddSound("wave", 9999, "beyond");
  EXPECT_THAT(Play("wave"), ElementsAre("own:NotifyResetHitList", "sound:first", "own:SetCollInfo"));
  EXPECT_THAT(Advance(10), ElementsAre("sound:second", "sound:third", "own:SetCollInfo"));
  EXPECT_THAT(Advance(0.1f), IsEmpty()) << "the surplus is dropped, and a frame has to be outlasted";
  EXPECT_THAT(Advance(0.01f), ElementsAre("own:SetCollInfo"));
  EXPECT_THAT(Advance(1), ElementsAre("sound:beyond", "own:AnimEnd"));
  EXPECT_THAT(Advance(1), IsEmpty());
  EXPECT_EQ(animation.CurrentFrame, 2);
}

TEST_F(Animations, ALoopFiresItsNotifiesInItsFirstPassOnly) {
  AddSound("walk", 15, "step");
  Play("walk");
  std::vector<std::string> heard;
  for (int i = 0; i < 9; ++i) {
    // 0.11 s is a little more than one frame, because a frame is left only when its time is
    // exceeded and not when it is just reached.
    for (const std::string& entry : Advance(0.11f)) heard.push_back(entry);
  }
  std::erase(heard, "own:SetCollInfo");
  EXPECT_THAT(heard, ElementsAre("sound:step"));
  // Without restart, asking for the animation that is already playing does nothing, not even a
  // reset of the hit list.
  EXPECT_THAT(Play("walk", false), IsEmpty());
}

TEST_F(Animations, AttackSpeedQuickensThem) {
  Status(actor).GetCurStatus().AttackSpeed = 1000;
  Play("walk");
  Advance(0.06f);
  EXPECT_EQ(animation.CurrentFrame, 1);
}

TEST_F(Animations, BoxesAreScaledAndMirroredWithThePicture) {
  AnimData("attack").FrameInfo[1]->Offset.x = 40;
  AnimData("attack").Scale = 2;
  Play("attack");
  EXPECT_EQ(boxes->heard.back().attackIndex, kNoAttack);
  Advance(1);
  EXPECT_EQ(boxes->heard.back().attackIndex, kPunch);
  // The order is left, top, right, bottom. Mirroring negates and swaps the sides: 40 to 120
  // becomes -120 to -40, while top and bottom stay.
  EXPECT_LT((boxes->heard.back().attackBox - Math::float4(40, 140, 120, 60)).length(), 1e-3f);
  // No update follows the flip, so the boxes have to be sent again by the flip itself.
  ActionUtil::SendMsgNotifyFlipX(actor, true);
  EXPECT_LT((boxes->heard.back().attackBox - Math::float4(-120, 140, -40, 60)).length(), 1e-3f);
  EXPECT_LT((boxes->heard.back().bodyBox - Math::float4(-60, 160, 20, 0)).length(), 1e-3f);
  EXPECT_TRUE(sprite.isFlippedX());
}

TEST_F(Animations, WhatIsMissingIsReportedAndChangesNothing) {
  AnimData("empty").FrameInfo.Clear();
  AnimData("broken").FrameInfo[0]->Frame = "sprite_opt/none.png";
  AnimData("vanish").FrameInfo[0]->Frame = tFrameInfo::kNoImage;
  for (const char* name : {"unknown", "empty"}) {
    EXPECT_THAT(Play(name), IsEmpty());
    EXPECT_TRUE(log.contains(name));
  }
  // A name that is unknown or has no frames leaves the running animation in place. A missing
  // picture is different: the new animation starts and resets the hit list, but no boxes are sent.
  EXPECT_EQ(animation.GetAnimName(), "idle");

  EXPECT_THAT(Play("broken"), ElementsAre("own:NotifyResetHitList"));
  EXPECT_TRUE(log.contains("CmpAnimation::UpdateFrame() - texture is NULL"));
  EXPECT_THAT(Play("vanish"), ElementsAre("own:NotifyResetHitList"));
  EXPECT_FALSE(sprite.isVisible());

  ActionUtil::SendMsgSetAnimData(actor, SpriteDataType::Object, "fighter");
  EXPECT_TRUE(log.contains("ActionGame::SetAnimData::Id fighter"));
}

TEST_F(Animations, AVariantsPicturesCanBeLoadedAhead) {
  const std::string variant = Testing::writePicture(assets, "sprite_opt/blue/body_blue.png", {100, 100, Engine::kBlue});
  SetAnimData data;
  data.dataType = SpriteDataType::Character;
  data.dataName = "fighter";
  data.typeName = "blue";
  actor->SendMsg(data);
  host.step();
  // The purge comes between loading and playing, so the variant's texture is found only if
  // something still holds it.
  Engine::TextureCache::instance().removeUnusedTextures();
  EXPECT_TRUE(Engine::TextureCache::instance().find(variant));
  Play("idle");
  EXPECT_EQ(sprite.getTexture()->getPath(), variant);
}

TEST_F(Animations, OverlaysAreDrawnInTheirOrderAndMirrored) {
  Testing::writePicture(assets, "weapon.png", {100, 50, Engine::kGreen});
  Testing::writePicture(assets, "flash.png", {20, 10, Engine::kBlue});
  tAnimInfo& anim = AnimData("armed");
  for (tFrameInfo* frame : anim.FrameInfo) {
    frame->AvatarPath = {"", "", "weapon.png", "flash.png"};
    // Counted from the upper left corner of the body picture, which is at x - 50, y + 100. The 20
    // by 10 flash thus has its centre at x - 50 + 110 + 10 = x + 70 and y + 100 - 30 - 5 = y + 65.
    frame->AvatarPos[kAvatarEffect] = {110, 30};
  }
  anim.FrameInfo[1]->IsBottomWeapoon = true;

  Play("armed");
  const int x = static_cast<int>(sprite.getPositionX());
  const int y = static_cast<int>(sprite.getPositionY());
  const Testing::Screen inFront = screen();
  // The weapon covers the upper half of the body only, so y + 75 tells which of the two is in
  // front and y + 25 shows the body either way.
  EXPECT_EQ(inFront.at(x, y + 75), Engine::kGreen);
  EXPECT_EQ(inFront.at(x, y + 25), Engine::kRed);
  EXPECT_EQ(inFront.at(x + 70, y + 65), Engine::kBlue);

  Advance(1);
  ActionUtil::SendMsgNotifyFlipX(actor, true);
  const Testing::Screen behind = screen();
  EXPECT_EQ(behind.at(x, y + 75), Engine::kRed);
  EXPECT_EQ(behind.at(x - 70, y + 65), Engine::kBlue);
}

TEST_F(Animations, TheBodyFollowsAJumpAndTheShadowStaysBelow) {
  const Engine::Sprite& shadow = *actor->FindGameComponent<CmpShadow>()->GetSprite();
  GameObjectState& state = actor->GetState();
  EXPECT_EQ(sprite.getLocalZOrder(), 800);
  state.velocity.z = 500;
  state.drawOffset.y = 7;
  state.drawOrder = 210;
  // The order of a frame wins over drawOrder for the body while that frame is shown; the shadow
  // keeps 210, and so does the body again once the frame has passed.
  AnimData("idle").FrameInfo[0]->ZOrder = 5;
  Play("idle");
  Step(3);

  const Math::float3 onScreen = Level().GetCamera()->WorldToScreen(state.position);
  // Makes sure that the fighter is really off the ground, as otherwise body and shadow would agree
  // and prove nothing.
  ASSERT_GT(onScreen.z, 10);
  EXPECT_FLOAT_EQ(sprite.getPositionY(), onScreen.y + onScreen.z + 7);
  EXPECT_EQ(shadow.getPosition(), Engine::Vec2(onScreen.x, onScreen.y + 7));
  EXPECT_EQ(std::pair(sprite.getLocalZOrder(), shadow.getLocalZOrder()), std::pair(5, 210));
  StepSeconds(0.1f);
  EXPECT_EQ(sprite.getLocalZOrder(), 210);
}

TEST_F(Animations, OnlyActorsNearTheScreenAreHeard) {
  NotifyPlayFX sound;
  // The pairs straddle the limits: a sound is still heard 99 pixels left of the screen's origin
  // but not at 101, and at 999 but not at 1001.
  for (const float screenX : {-101.0f, -99.0f, 999.0f, 1001.0f}) {
    actor->GetState().position = Level().GetCamera()->ScreenToWorld({screenX, 0, 0});
    sound.soundName = Util::String::FromInt(static_cast<int>(screenX));
    actor->SendMsg(sound);
  }
  EXPECT_THAT(journal, ElementsAre("sound:-99", "sound:999"));
}

TEST_F(Animations, AFadeGoesOnWhenTheBodyIsTintedAndMovedUnderAnotherNode) {
  NotifySpriteAction fade;
  fade.action = SpriteAction::FadeOut;
  fade.duration = 0.2f;
  actor->SendMsg(fade);
  SetColor tint;
  tint.r = 255;
  actor->SendMsg(tint);
  SetNode move;
  move.node = Engine::Node::create();
  sprite.getParent()->addChild(move.node);
  actor->SendMsg(move);

  // The fade needs 0.2 s, so an opacity of 0 shows that neither the tint nor the change of parent
  // stopped it on the way.
  StepSeconds(0.3f);
  EXPECT_EQ(sprite.getParent(), move.node);
  EXPECT_EQ(sprite.getColor(), Engine::kRed);
  EXPECT_EQ(sprite.getOpacity(), 0);
}

}  // namespace
