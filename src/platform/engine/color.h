/*
 * Holds 8-bit colours with arithmetic that also works at compile time, and pairs of blend factors.
 * Tinting and premultiplying go through the same scaled product. The blend presets count on
 * premultiplied sources, whose colour already contains their alpha.
 */
#pragma once

#include <cstdint>

/// Colours, and the ways in which a drawn pixel combines with the one beneath it.
namespace Engine {

constexpr uint8_t kOpaque = 255;

struct Color3 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;

  bool operator==(const Color3&) const = default;
};

struct Color4 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color4() = default;
  constexpr Color4(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
  constexpr Color4(Color3 color, uint8_t alpha = kOpaque) : Color4(color.r, color.g, color.b, alpha) {}

  constexpr Color3 rgb() const { return {r, g, b}; }
  bool operator==(const Color4&) const = default;

  /// Tints one colour by another; opaque white changes nothing.
  constexpr Color4 operator*(Color4 tint) const {
    return {scale(r, tint.r), scale(g, tint.g), scale(b, tint.b), scale(a, tint.a)};
  }
  // The alpha is scaled by 255 and so stays: {200, 100, 0, 128} becomes {100, 50, 0, 128}. A
  // second call would darken the colour again.
  constexpr Color4 premultiplied() const { return *this * Color4(a, a, a, kOpaque); }

 private:
  // The product is formed in int, where 255 * 255 fits; the division drops the fraction, and a
  // factor of 255 returns the value unchanged.
  static constexpr uint8_t scale(int value, int factor) { return static_cast<uint8_t>(value * factor / kOpaque); }
};

constexpr Color3 kWhite{255, 255, 255};
constexpr Color3 kBlack{0, 0, 0};
constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kGreen{0, 255, 0};
constexpr Color3 kBlue{0, 0, 255};

enum class BlendFactor : uint8_t { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha, DstColor, OneMinusDstColor };

/// Everything that is drawn has premultiplied alpha.
struct BlendFunc {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

  bool operator==(const BlendFunc&) const = default;
};

constexpr BlendFunc kBlendNormal{};
constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};
constexpr BlendFunc kBlendAdditive{BlendFactor::One, BlendFactor::One};
// s * (1 - d) + d lightens but never passes 1.
constexpr BlendFunc kBlendScreen{BlendFactor::OneMinusDstColor, BlendFactor::One};
// s * d + d leaves black beneath black.
constexpr BlendFunc kBlendDodge{BlendFactor::DstColor, BlendFactor::One};
// s * d + d * (1 - a): where the source is fully transparent, the pixel beneath stays as it was.
constexpr BlendFunc kBlendMultiply{BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};

}  // namespace Engine
