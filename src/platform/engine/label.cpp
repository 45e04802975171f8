/*
 * Sets text in type lazily and keeps two results, the metrics and the texture. The setters end in
 * setString or setStyle, which compare first and drop both results only on a real change.
 * Measuring fills the metrics; drawing fills the texture for the pixel density it finds. So a run
 * of setters costs no typesetting until a size or a picture is needed.
 */
#include "platform/engine/label.h"

#include "platform/engine/canvas.h"

namespace Engine {
namespace {

// A label that is ever drawn larger than this gets a finer picture once and for all, not one for each step of a zoom.
constexpr float kEnlarged = 1.2f;
constexpr float kEnlargedDetail = 2;

}  // namespace

Label::Label() { setAnchorPoint(kAnchorCenter); }

Label* Label::create(std::string_view text, float fontSize) {
  auto* label = Engine::create<Label>();
  label->setString(text);
  label->setFontSize(fontSize);
  return label;
}

void Label::setString(std::string_view text) {
  if (text == m_text) return;
  m_text = text;
  invalidate();
}

void Label::setStyle(const TextStyle& style) {
  if (style == m_style) return;
  m_style = style;
  invalidate();
}

void Label::enableOutline(Color4 color, float width) {
  change(&TextStyle::outlineColor, color);
  change(&TextStyle::outlineWidth, width);
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
  setHorizontalAlignment(horizontal);
  setVerticalAlignment(vertical);
}

Size Label::getContentSize() const { return Rect(m_style.box).isEmpty() ? getMetrics().boxSize : m_style.box; }

const TextMetrics& Label::getMetrics() const {
  if (!m_metrics) m_metrics = measureText(m_text, m_style);
  return *m_metrics;
}

void Label::invalidate() {
  m_metrics.reset();
  m_texture = nullptr;
}

void Label::draw(Canvas& canvas, const DrawState& state) {
  if (m_text.empty()) return;
  // The flag is not cleared again, so a label that shrinks back keeps its finer picture: once
  // drawn at 1.5 times its size on a canvas of 2 pixels per point, it stays at 4.
  m_everEnlarged = m_everEnlarged || state.transform.yAxis.length() > kEnlarged;
  const float pixelsPerPoint = canvas.pixelsPerPoint() * (m_everEnlarged ? kEnlargedDetail : 1);

  if (!m_texture || pixelsPerPoint != m_texturePixelsPerPoint) {
    // Off screen only the making of a picture is put off. Nothing is stored here, so the next draw
    // tries again.
    if (state.transform.apply(Rect(getContentSize())).intersection(canvas.visibleArea()).isEmpty()) return;
    TextPicture picture = rasterizeText(m_text, m_style, pixelsPerPoint);
    m_texture = makeRef<Texture>(Texture::Trimmed(std::move(picture.image)));
    m_textureArea = picture.area;
    m_texturePixelsPerPoint = pixelsPerPoint;
  }
  canvas.drawPicture({canvas.snappedToPixels(state.transform), state.tint}, *m_texture,
                     Rect(m_texture->getContentSize()), m_textureArea);
}

}  // namespace Engine
