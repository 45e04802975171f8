/*
 * Draws sprites into off-screen render textures to cut a picture to a mask or to make an outline,
 * and adds or drops references on cached sprite frames by name. Both drawing functions use the
 * caller's own sprites as brushes through DrawAt, which puts each sprite back where it was. The
 * retain and release functions share one walk over the names, so a list that was retained is meant
 * to be released with the same names.
 */
#include "action/data/sprite_effects.h"

#include "framework/io/log.h"
#include "framework/io/uri.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/sprite.h"

namespace ActionUtil {
namespace {

using Engine::BlendFactor;
using Engine::RenderTexture;
using Engine::Sprite;
using Engine::Vec2;

constexpr int kFullTurn = 360;
constexpr int kStrokeStepDegrees = 15;

void DrawAt(RenderTexture* target, Sprite* sprite, Vec2 position) {
  const Vec2 home = sprite->getPosition();
  sprite->setPosition(position);
  target->drawNode(sprite);
  sprite->setPosition(home);
}

// Frames visited before a missing name keep the effect of the visit; those after it are not
// touched.
template <class Visit>
void ForEachFrame(const SpriteFrameNames& names, const char* operation, Visit visit) {
  for (const std::string& name : names) {
    Engine::SpriteFrame* frame = Engine::SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
      g_error("ActionUtil::%s - spriteFrame %s is NULL\n", operation, name.c_str());
      return;
    }
    visit(frame);
  }
}

}  // namespace

Sprite* MaskedSpriteWithSprite(Sprite* picture, Sprite* mask) {
  const Engine::Size size = mask->getContentSize();
  RenderTexture* target = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
  mask->setBlendFunc(Engine::kBlendReplace);
  if (mask->getTexture()) mask->getTexture()->setFilter(Engine::TextureFilter::Nearest);
  // The picture's colour is multiplied by the alpha already in the target, so the mask has to be
  // drawn first, and with a blend that writes its alpha unmixed.
  picture->setBlendFunc({BlendFactor::DstAlpha, BlendFactor::Zero});

  target->begin();
  DrawAt(target, mask, size.center());
  // This brings the picture's point under the mask to the target's centre, given centred anchors.
  // A 200x100 picture with a 40x40 mask at (50, 30) is drawn at (70, 40), which puts its point
  // (50, 30) at (20, 20).
  DrawAt(target, picture, picture->getContentSize().center() - mask->getPosition() + size.center());
  target->end();

  Sprite* masked = Sprite::createWithTexture(target->getTexture());
  masked->setFlippedY(true);
  masked->setPosition(mask->getPosition());
  return masked;
}

RenderTexture* CreateStroke(Sprite* sprite, int size, Engine::Color3 color, std::uint8_t opacity) {
  const Engine::Texture* texture = sprite->getTexture();
  if (!texture) return nullptr;
  // The margin of size pixels on each side makes room for the shifted copies.
  RenderTexture* target =
      RenderTexture::create(texture->getPixelsWide() + 2 * size, texture->getPixelsHigh() + 2 * size);
  const Engine::Size extent = texture->getContentSize();
  const Vec2 anchor(extent.width * sprite->getAnchorPoint().x, extent.height * sprite->getAnchorPoint().y);
  const auto radius = static_cast<float>(size);

  // The sprite is recoloured and shown only for the drawing, so its look is saved here and put
  // back afterwards.
  const Engine::Color4 ownColor(sprite->getColor(), sprite->getOpacity());
  const Engine::BlendFunc ownBlend = sprite->getBlendFunc();
  const bool ownVisibility = sprite->isVisible();
  sprite->setColor(color);
  sprite->setOpacity(opacity);
  sprite->setBlendFunc({BlendFactor::SrcAlpha, BlendFactor::One});
  sprite->setVisible(true);

  target->begin();
  // Draws 24 copies on a circle of radius size, one every 15 degrees; together they stick out by
  // size pixels all round.
  for (int degrees = 0; degrees < kFullTurn; degrees += kStrokeStepDegrees) {
    DrawAt(target, sprite, anchor + Vec2(radius, radius) + Vec2::fromAngle(static_cast<float>(degrees)) * radius);
  }
  target->end();

  sprite->setColor(ownColor.rgb());
  sprite->setOpacity(ownColor.a);
  sprite->setBlendFunc(ownBlend);
  sprite->setVisible(ownVisibility);

  // Places the target by the picture's centre: a 100x80 picture anchored at its bottom middle,
  // with the sprite at (200, 10), gives (200, 50).
  target->setPosition(sprite->getPosition() - anchor + extent.center());
  target->getTexture()->setFilter(Engine::TextureFilter::Linear);
  return target;
}

SpriteFrameNames RetainSpriteFrame(const Util::String& atlasPath) {
  SpriteFrameNames names = Engine::SpriteFrameCache::frameNamesInFile(IO::URI(atlasPath).GetHostAndLocalPath());
  RetainSpriteFrame(names);
  return names;
}

void RetainSpriteFrame(const SpriteFrameNames& names) {
  ForEachFrame(names, "RetainSpriteFrame", [](Engine::SpriteFrame* frame) { frame->retain(); });
}

void ReleaseSpriteFrame(const SpriteFrameNames& names) {
  ForEachFrame(names, "ReleaseSpriteFrame", [](Engine::SpriteFrame* frame) { frame->release(); });
}

}  // namespace ActionUtil
