#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/node.h"
#include "platform/engine/text.h"
#include "platform/engine/texture.h"

namespace Engine {

/// Shows text, anchored at its centre at first. Setting what it already has costs a comparison; the text is set in type
/// only when it is measured or drawn, and as sharply as the window shows it.
///
/// The node's colour tints the letters and the outline alike; setTextColor is for the letters alone.
class Label : public Node {
 public:
  Label();
  static Label* create(std::string_view text = {}, float fontSize = TextStyle().fontSize);

  void setString(std::string_view text);
  const std::string& getString() const { return m_text; }

  void setStyle(const TextStyle& style);
  const TextStyle& getStyle() const { return m_style; }
  void setFontSize(float size) { change(&TextStyle::fontSize, size); }
  void setTextColor(Color4 color) { change(&TextStyle::color, color); }
  void enableOutline(Color4 color, float width);
  /// Extra room between letters. Tightening stops before they would run into each other.
  void setAdditionalKerning(float kerning) { change(&TextStyle::kerning, kerning); }
  void setHorizontalAlignment(TextHAlignment alignment) { change(&TextStyle::horizontal, alignment); }
  void setVerticalAlignment(TextVAlignment alignment) { change(&TextStyle::vertical, alignment); }
  void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
  void setOverflow(TextOverflow overflow) { change(&TextStyle::overflow, overflow); }

  /// The box that the text is laid out in, which is also the content size. A side of 0 follows the text.
  void setDimensions(float width, float height) { setContentSize({width, height}); }
  void setContentSize(Size box) override { change(&TextStyle::box, box); }
  Size getContentSize() const override;
  const TextMetrics& getMetrics() const;

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  template <class T>
  void change(T TextStyle::*field, T value) {
    TextStyle style = m_style;
    style.*field = value;
    setStyle(style);
  }
  void invalidate();

  std::string m_text;
  TextStyle m_style;
  mutable std::optional<TextMetrics> m_metrics;

  RefPtr<Texture> m_texture;
  Rect m_textureArea;
  float m_texturePixelsPerPoint = 0;
  bool m_everEnlarged = false;
};

}  // namespace Engine
