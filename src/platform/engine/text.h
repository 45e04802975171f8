#pragma once

#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/image.h"

/// Sets UTF-8 text in the game's typeface, falling back on others for the scripts that it lacks.
namespace Engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// What becomes of text that is too large for its box.
enum class TextOverflow {
  Wrap,           ///< breaks into lines, and may run over the box's height
  WrapAndShrink,  ///< breaks between words, and gets smaller until it fits
  Shrink,         ///< breaks only at line feeds, and gets smaller until it fits
};

struct TextStyle {
  float fontSize = 24;  ///< the height of an em, in points
  bool bold = true;
  Color4 color = kWhite;
  Color4 outlineColor = kBlack;
  float outlineWidth = 0;
  float kerning = 0;
  float lineSpacing = 1;  ///< a factor
  Size box;               ///< a side of 0 follows the text
  TextHAlignment horizontal = TextHAlignment::Left;
  TextVAlignment vertical = TextVAlignment::Top;
  TextOverflow overflow = TextOverflow::WrapAndShrink;

  bool operator==(const TextStyle&) const = default;
};

struct TextMetrics {
  Size boxSize;        ///< the style's box, its open sides closed around the text
  Rect textArea;       ///< where the lines lie in it, y up
  float fontSize = 0;  ///< after shrinking
  int lineCount = 0;
  std::vector<int> lineStarts;  ///< in bytes of the text, once broken UTF-8 is mended
  int missingGlyphs = 0;
  bool overflows = false;  ///< the text runs out of the box even at the smallest size that it may shrink to
};

struct TextPicture {
  Image image;
  Rect area;  ///< in the box's space; it may reach outside, for the outline
};

/// The smallest size of a text that still reads at a glance on the 1136 x 640 screen, in points.
constexpr float kSmallestReadableFontSize = 14;

TextMetrics measureText(const std::string& text, const TextStyle& style);
/// Whether a text, measured in this style, lies inside the box at a readable size once it has shrunk and wrapped as the
/// style allows: what every text in a box must do in every language.
bool fitsReadably(const TextStyle& style, const TextMetrics& metrics);
TextPicture rasterizeText(const std::string& text, const TextStyle& style, float pixelsPerPoint);

}  // namespace Engine
