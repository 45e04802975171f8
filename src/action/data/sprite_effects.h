#pragma once

/// Tools that make pictures out of pictures, and that keep an atlas loaded. What they make is autoreleased.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/util/string.h"
#include "platform/engine/color.h"

namespace Engine {
class RenderTexture;
class Sprite;
}  // namespace Engine

namespace ActionUtil {

/// The part of the picture that lies under the mask's opaque pixels, as large as the mask and placed where it is. The
/// mask's position counts from the picture's bottom left. Both sprites are left with their blending changed.
Engine::Sprite* MaskedSpriteWithSprite(Engine::Sprite* picture, Engine::Sprite* mask);

/// An outline `size` pixels wide, placed so that it fits behind the sprite. Null for a sprite without a picture.
Engine::RenderTexture* CreateStroke(Engine::Sprite* sprite, int size, Engine::Color3 color, std::uint8_t opacity);

// Retained frames survive the purge of unused ones. A name that the cache lacks is reported and ends the walk.
using SpriteFrameNames = std::vector<std::string>;
/// Retains the frames of an atlas file that has been loaded, and gives the names to release them by.
SpriteFrameNames RetainSpriteFrame(const Util::String& atlasPath);
void RetainSpriteFrame(const SpriteFrameNames& names);
void ReleaseSpriteFrame(const SpriteFrameNames& names);

}  // namespace ActionUtil
