/*
 * Turns a named sprite definition into a running animation. SetAnimData picks the definition,
 * AnimStart picks one of its animations, and the frame callback then adds time to two clocks: one
 * for the current frame, which decides when the next is shown, and one for the whole animation,
 * which decides when notifies fire. Showing a frame sets the sprite's picture first and derives
 * the collision boxes and avatar parts from it afterwards. The playing position is shared by all
 * of these steps and is rewound as a whole only by StartFrame.
 */
#include "action/runtime/components/cmp_animation.h"

#include <limits>
#include <utility>

#include "action/data/action_util.h"
#include "action/messages/collision_messages.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/managers/resource_manager.h"
#include "action/runtime/managers/util_manager.h"
#include "action/runtime/world/action_game_camera.h"
#include "action/runtime/world/action_world.h"
#include "framework/io/log.h"
#include "framework/property/property_data.h"
#include "platform/engine/texture_cache.h"

namespace {

// An actor is heard while its screen x lies between these.
constexpr float kAudibleLeft = -100;
constexpr float kAudibleRight = 1000;

// The parts are added with their index as draw order, from 0 up, so -1 puts the weapon below all
// the others and behind the body.
constexpr int kBehindBody = -1;

// Unchanged leaves the sprite with whatever blend function it already has, including one that an
// earlier frame set.
void ApplyBlend(Engine::Sprite& sprite, SpriteBlend blend) {
  switch (blend) {
    case SpriteBlend::Screen: return sprite.setBlendFunc(Engine::kBlendScreen);
    case SpriteBlend::Brighten: return sprite.setBlendFunc(Engine::kBlendDodge);
    case SpriteBlend::Add: return sprite.setBlendFunc(Engine::kBlendAdditive);
    case SpriteBlend::Multiply: return sprite.setBlendFunc(Engine::kBlendMultiply);
    case SpriteBlend::Unchanged: return;
  }
}

// Every type but Character is looked up among the objects, so the caller has to sort out Invalid
// beforehand. Without a resource manager the result is null, the same as for an unknown name.
const tObjectInfo* FindDefinition(SpriteDataType type, const Util::String& name) {
  const ResourceManager* resources = ResourceManager::Instance();
  if (!resources) return nullptr;
  return type == SpriteDataType::Character ? resources->GetDataSpriteCharacter(name)
                                           : resources->GetDataSpriteObject(name);
}

}  // namespace

PUMO_REGISTER_PERSISTENT(CmpAnimation);

void CmpAnimation::DefineProperties(Property::PropertyData& table) {
  table.Add("ObjectName", &CmpAnimation::ObjectName);
  table.Add("CurrentFrame", &CmpAnimation::CurrentFrame);
}

void CmpAnimation::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&CmpAnimation::OnSetAnimData>();
  Accept<&CmpAnimation::OnAnimStart>();
  Accept<&CmpAnimation::OnSetAnimDelay>();
  Accept<&CmpAnimation::OnSpawnProjectile>();
  Accept<&CmpAnimation::OnPlayFX>();
}

void CmpAnimation::SetupCallbacks() {
  Super::SetupCallbacks();
  RegisterCallback(ENUM_CALLBACK_TYPE::Frame);
}

void CmpAnimation::OnActivate() {
  Super::OnActivate();
  // The parts exist only if there is a sprite to hang them on. OnSetAlpha and UpdateAvatar use
  // them without a null check and rely on this.
  if (!GetSprite()) return;
  for (int part = 0; part < kAvatarPartCount; ++part) {
    m_parts[part] = Engine::Sprite::create();
    // The effect hangs from its top left corner because its position is measured from the top of
    // the body picture. The other parts share the body's rectangle and line up with it from the
    // bottom left.
    m_parts[part]->setAnchorPoint(part == kAvatarEffect ? Engine::kAnchorTopLeft : Engine::kAnchorBottomLeft);
    GetSprite()->addChild(m_parts[part], part);
  }
}

void CmpAnimation::OnDeactivate() {
  Super::OnDeactivate();
  // The pending loads hold a bare pointer to this component and were filed under it, so they must
  // be cancelled before it goes away.
  Engine::TextureCache::instance().cancelAsync(this);
  m_preloaded.clear();
  m_parts = {};
  // With no animation set, UpdateAnimation and UpdateFrame return at once and no longer reach for
  // the released parts.
  m_anim = nullptr;
}

void CmpAnimation::OnFrame() { UpdateAnimation(Self().GetFrameTime()); }

void CmpAnimation::OnSetAnimData(const ActionGame::SetAnimData& message) {
  ObjectName = message.dataName;
  UseWorldCoord = message.useCamera;
  m_typeName = message.typeName;
  // The names are cached by frame alone, without the variant, so they have to be dropped whenever
  // the variant may have changed.
  m_typePictures.Clear();
  if (ObjectName.IsEmpty()) return;
  if (message.dataType == SpriteDataType::Invalid) {
    g_error("HandleMessage ActionGame::SetAnimData::Id - Invalide data type");
    return;
  }

  m_definition = FindDefinition(message.dataType, ObjectName);
  if (!m_definition) {
    g_error("CmpAnimation::HandleMessage() ActionGame::SetAnimData::Id %s", ObjectName.AsCharPtr());
  } else if (message.dataType == SpriteDataType::Character && message.preloadTextures) {
    PreloadTextures();
  }
}

void CmpAnimation::OnAnimStart(const ActionGame::AnimStart& message) {
  // Asking again for the animation that is already playing does nothing, so a caller may repeat
  // its request without holding the picture at frame 0. One that has ended is not replayed either,
  // unless restart is set.
  if (message.restart || message.animName != m_animName) StartFrame(message.animName);
}

void CmpAnimation::OnFlipX(const ActionGame::NotifyFlipX& message) {
  if (message.flipX == SelfState().flipX) return;
  SetFlipX(message.flipX);
  // The anchor, the boxes and the avatar parts all depend on the facing, so the current frame is
  // shown afresh; its clocks go on undisturbed.
  UpdateFrame();
}

void CmpAnimation::OnSetAlpha(const ActionGame::SetAlpha& message) {
  Super::OnSetAlpha(message);
  if (!GetSprite()) return;
  // The parts copy the opacity from the sprite, so the base class must have handled the message
  // first.
  for (Engine::Sprite* part : m_parts) part->setOpacity(GetSprite()->getOpacity());
}

void CmpAnimation::OnSetAnimDelay(const ActionGame::SetAnimDelay& message) { Self().SetDelayTime(0, message.delay); }

void CmpAnimation::OnSpawnProjectile(const ActionGame::SpawnProjectile& message) {
  if (UtilManager* util = UtilManager::Instance()) {
    util->CreateProjectile(message.projName, message.pos, message.flipX, message.owner, Team::Neutral);
  }
}

// Both limits count as audible: a sound at screen x 1000 plays, one at 1001 does not. Without a
// camera there is nothing to measure by, and the sound plays.
void CmpAnimation::OnPlayFX(const ActionGame::NotifyPlayFX& message) {
  if (const ActionGameCamera* camera = ActionWorld::Camera()) {
    const float x = camera->WorldToScreen(SelfState().position).x;
    if (x < kAudibleLeft || x > kAudibleRight) return;
  }
  ActionWorld::PlaySound(message.soundName);
}

void CmpAnimation::StartFrame(const Util::String& name) {
  const SmartPtr<tAnimInfo>* anim = m_definition ? m_definition->AnimInfo.Find(name) : nullptr;
  // Checked before any member changes, so a failed request leaves the running animation intact. It
  // also guarantees that frame 0 exists below.
  if (!anim || (*anim)->FrameInfo.IsEmpty()) {
    g_error("CmpAnimation::StartFrame - sprite '%s' has no animation '%s'", ObjectName.AsCharPtr(), name.AsCharPtr());
    return;
  }
  m_animName = name;
  m_anim = *anim;
  CurrentFrame = 0;
  m_animTime = 0;
  m_timeInFrame = 0;
  m_nextNotify = 0;
  m_hasEnded = false;

  // Goes out before UpdateFrame sends the new animation's first attack box.
  ActionGame::NotifyResetHitList reset;
  SendToSelf(reset);
  // Only the first notify comes before the first frame's boxes, so that is where an attack names its definition.
  if (HasNotifyDueBy(0)) FireNextNotify();
  UpdateFrame();
}

// Leftover time is dropped at a frame change. With a delay of 0.1 and a dt of 0.25 the next frame
// starts at 0, not 0.15, while the animation's own clock keeps the full 0.25. After long updates
// notifies can therefore run ahead of the pictures.
void CmpAnimation::UpdateAnimation(float dt) {
  if (!m_anim) return;
  dt = ApplyAttackSpeed(dt);
  m_timeInFrame += dt;
  m_animTime += dt;
  while (HasNotifyDueBy(m_animTime)) FireNextNotify();

  // Looked up only now, because a notify may have started another animation and changed the
  // current frame.
  const tFrameInfo* frame = FindFrame();
  if (!frame || m_timeInFrame <= frame->Delay) return;
  m_timeInFrame = 0;
  if (m_anim->FrameInfo.IsValidIndex(CurrentFrame + 1)) {
    ++CurrentFrame;
    UpdateFrame();
  } else {
    PassLastFrame();
  }
}

// Only a character with a status component is affected. The two bonuses add up as parts of
// kPerMille: a sum of half of it turns a dt of 0.02 into 0.03, and a sum of minus kPerMille stops
// the animation. Notifies speed up along with the frames, since both clocks take the result.
float CmpAnimation::ApplyAttackSpeed(float dt) const {
  const CmpStatus* status = Self().GetKind() == ObjectKind::Character ? Self().FindGameComponent<CmpStatus>() : nullptr;
  if (!status) return dt;
  return dt + dt * (status->GetCurStatus().AttackSpeed + status->GetSkillStatValue(SkillRate::AttackSpeed)) / kPerMille;
}

// CurrentFrame is a public property that can be set from outside, hence the range check at each
// use.
const tFrameInfo* CmpAnimation::FindFrame() const {
  return m_anim && m_anim->FrameInfo.IsValidIndex(CurrentFrame) ? m_anim->FrameInfo[CurrentFrame].Get() : nullptr;
}

bool CmpAnimation::HasNotifyDueBy(float time) const {
  return FindFrame() && m_anim->NotifyInfo.IsValidIndex(m_nextNotify) &&
         m_anim->NotifyInfo[m_nextNotify]->GetSeconds() <= time;
}

// The index moves on before Notify runs. If the notify starts another animation, the index that
// StartFrame rewinds to 0 is thus not overwritten afterwards.
void CmpAnimation::FireNextNotify() { m_anim->NotifyInfo[m_nextNotify++]->Notify(GetGameObject(), FindFrame()); }

// Infinity makes every remaining notify due, so one timed beyond the last frame still fires before
// the end is announced.
void CmpAnimation::PassLastFrame() {
  // A loop does not rewind the notifies: they belong to its first pass.
  while (HasNotifyDueBy(std::numeric_limits<float>::infinity())) FireNextNotify();
  if (m_anim->Loop) {
    CurrentFrame = 0;
    UpdateFrame();
    return;
  }
  // The last frame stays up and its delay keeps running out, which leads back here each time. The
  // flag lets AnimEnd go out once per StartFrame.
  if (std::exchange(m_hasEnded, true)) return;
  if (m_anim->AutoDestroy) RemoveSelf();
  ActionGame::AnimEnd end;
  end.animName = m_animName;
  SendToSelf(end);
}

void CmpAnimation::UpdateFrame() {
  if (!m_anim || !GetSprite()) return;
  const tFrameInfo* frame = FindFrame();
  if (!frame) {
    g_error("no frame data, current frame %d", CurrentFrame);
    return;
  }
  const float scale = m_anim->Scale * SelfState().scale;
  // Without a picture the rest is skipped: no boxes are sent, and draw order, blend and avatar
  // parts stay as the previous frame left them.
  if (!ShowPicture(*frame, scale)) return;

  // Cleared for each picture, so a frame's own draw order does not carry over to a following frame
  // that names none.
  m_fixedDrawOrder.reset();
  if (frame->ZOrder != tFrameInfo::kOwnZOrder) m_fixedDrawOrder = static_cast<int>(frame->ZOrder);
  ApplyBlend(*GetSprite(), m_anim->BlendMode);
  SendBoxes(*frame, scale);
  GetSprite()->setRotation(SelfState().rotation);
  UpdateAvatar(*frame, GetSprite()->getTextureRect());
}

bool CmpAnimation::ShowPicture(const tFrameInfo& frame, float scale) {
  Engine::Sprite& sprite = *GetSprite();
  sprite.setVisible(frame.Frame != tFrameInfo::kNoImage);
  if (!sprite.isVisible()) return false;

  Engine::Texture* texture = Engine::TextureCache::instance().load(GetPictureName(frame));
  if (!texture) {
    g_error("CmpAnimation::UpdateFrame() - texture is NULL");
    return false;
  }
  const bool flipped = SelfState().flipX;
  sprite.setTexture(texture);
  sprite.setFlippedX(flipped);
  sprite.setScale(scale);

  const Engine::Size size = sprite.getContentSize();
  // The offset is in pixels from the picture's top left, the anchor a fraction from its bottom
  // left. In a picture of 200 by 100, an offset of (50, 80) gives the anchor (0.25, 0.2), and
  // (0.75, 0.2) when flipped, so the actor turns about the same point.
  const float anchorX = frame.Offset.x / size.width;
  sprite.setAnchorPoint({flipped ? 1 - anchorX : anchorX, 1 - frame.Offset.y / size.height});
  return true;
}

const Util::String& CmpAnimation::GetPictureName(const tFrameInfo& frame) {
  if (m_typeName.IsEmpty()) return frame.Frame;
  if (const Util::String* known = m_typePictures.Find(&frame)) return *known;
  return m_typePictures.Add(&frame, tObjectInfo::GetTypeImageName(frame.Frame, m_typeName));
}

// Runs after ShowPicture, which has set the anchor that is read here. An all-zero box in the frame
// means none, and the message then keeps its default for it.
void CmpAnimation::SendBoxes(const tFrameInfo& frame, float scale) {
  const Engine::Sprite* sprite = GetSprite();
  ActionGame::SetCollInfo boxes;
  if (frame.BoundBox != Math::float4::ZERO) {
    boxes.bodyBox = ActionUtil::GetCurrentCollBox(sprite, frame.BoundBox) * scale;
  }
  if (frame.AttackBox != Math::float4::ZERO) {
    boxes.attackBox = ActionUtil::GetCurrentCollBox(sprite, frame.AttackBox) * scale;
    boxes.attackIndex = frame.AtkInfo;
    if (const CmpStatus* status = Self().FindGameComponent<CmpStatus>()) {
      // Enlarges all four numbers of the box by the same share; a rate of half kPerMille makes
      // them one and a half times as large.
      boxes.attackBox += boxes.attackBox * status->GetSkillStatValue(SkillRate::AttackRect) / kPerMille;
    }
  }
  const Engine::Vec2 anchor = sprite->getAnchorPointInPoints();
  boxes.anchor = {anchor.x, anchor.y};
  SendToSelf(boxes);
}

void CmpAnimation::UpdateAvatar(const tFrameInfo& frame, const Engine::Rect& bodyRect) {
  const int weaponOrder = frame.IsBottomWeapoon ? kBehindBody : kAvatarWeapon;
  if (m_parts[kAvatarWeapon]->getLocalZOrder() != weaponOrder) m_parts[kAvatarWeapon]->setLocalZOrder(weaponOrder);

  for (int index = 0; index < kAvatarPartCount; ++index) {
    Engine::Sprite& part = *m_parts[index];
    const Util::String& path = frame.AvatarPath[index];
    Engine::Texture* texture = path.IsEmpty() ? nullptr : Engine::TextureCache::instance().load(path);
    part.setVisible(texture != nullptr);
    if (!texture) continue;

    part.setTexture(texture);
    part.setFlippedX(GetSprite()->isFlippedX());
    if (index == kAvatarEffect) {
      PlaceEffectPart(frame, bodyRect);
    } else {
      // A part's picture is laid out like the body's, so the same rectangle cuts out the matching
      // piece.
      part.setTextureRect(bodyRect);
    }
  }
}

// The part's texture and flip must be set already, as its width and facing are read here. For a
// body 200 wide, a corner at x 30 and an effect 50 wide, x is 30, or 200 - 30 - 50 = 120 when
// flipped. The y axis points up, so the corner's distance from the top is taken off the height.
void CmpAnimation::PlaceEffectPart(const tFrameInfo& frame, const Engine::Rect& bodyRect) {
  Engine::Sprite& effect = *m_parts[kAvatarEffect];
  const Math::float2 corner = frame.AvatarPos[kAvatarEffect];
  const float x = effect.isFlippedX() ? bodyRect.width - corner.x - effect.getContentSize().width : corner.x;
  effect.setPosition(x, bodyRect.height - corner.y);
  ApplyBlend(effect, frame.AvatarEffectBlendMode);
}

void CmpAnimation::PreloadTextures() {
  Engine::TextureCache& cache = Engine::TextureCache::instance();
  const auto onLoaded = [this](Engine::Texture* texture) { OnLoadedTex(texture); };
  const auto preload = [&](const Util::String& path) {
    if (!path.IsEmpty() && !cache.find(path)) cache.loadAsync(path, onLoaded, this);
  };
  for (const auto& [name, anim] : m_definition->AnimInfo) {
    for (const tFrameInfo* frame : anim->FrameInfo) {
      // Avatar pictures of such a frame are skipped too, since UpdateFrame stops before it would
      // show them.
      if (frame->Frame == tFrameInfo::kNoImage) continue;
      preload(GetPictureName(*frame));
      for (const Util::String& path : frame->AvatarPath) preload(path);
    }
  }
}

void CmpAnimation::OnLoadedTex(Engine::Texture* texture) {
  // The reference held here keeps the texture alive until OnDeactivate. A failed load arrives as
  // null and is ignored; ShowPicture tries again when the frame is due.
  if (texture) m_preloaded.emplace_back(texture);
}
