#include "platform/engine/text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Engine {
namespace {

constexpr const char* kFamilies = "Quicksand,Noto Sans,Noto Sans Arabic,WenQuanYi Micro Hei,sans-serif";

// In ems. Lines are spaced by these, not by the fonts' own figures, so that a layout holds in every script.
constexpr float kLineHeight = 1.25f;
constexpr float kCapitalHeight = 0.7f;
constexpr float kTightestKerning = -0.03f;

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.4f;
constexpr float kLargestFontSize = 1024;
constexpr float kLargestPicture = 4096;

template <auto kFree>
struct Freer {
  template <class T>
  void operator()(T* object) const {
    kFree(object);
  }
};
// A named deleter, since clang gives a lambda in an alias a new type at each use.
template <class T, auto kFree>
using Owned = std::unique_ptr<T, Freer<kFree>>;

int toUnits(float points) { return pango_units_from_double(points); }
float toPoints(int units) { return static_cast<float>(pango_units_to_double(units)); }

bool isHangul(gunichar c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

// The middle dot and the double hyphen part katakana words, so a line may break after them.
bool isKatakana(gunichar c) {
  return (c >= 0x30A1 && c <= 0x30FF && c != 0x30FB) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

/// Unicode lets a line break between any two Hangul syllables or kana, but Korean is read in words, which spaces part,
/// and a katakana word is one loan word however long it is. Chinese and the rest of Japanese break as usual.
Owned<PangoAttrList, pango_attr_list_unref> wordsKeptWhole(const char* text) {
  Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  const auto keep = [&](const char* start, const char* end) {
    PangoAttribute* unbreakable = pango_attr_allow_breaks_new(false);
    unbreakable->start_index = static_cast<guint>(start - text);
    unbreakable->end_index = static_cast<guint>(end - text);
    pango_attr_list_insert(attributes.get(), unbreakable);
  };
  const char* word = nullptr;  // where the run of letters that holds `at` began
  const char* katakana = nullptr;
  bool korean = false;
  for (const char* at = text;; at = g_utf8_next_char(at)) {
    const gunichar letter = g_utf8_get_char(at);
    if (katakana && !isKatakana(letter)) {
      keep(katakana, at);
      katakana = nullptr;
    } else if (!katakana && isKatakana(letter)) {
      katakana = at;
    }
    const bool parts = letter == 0 || g_unichar_isspace(letter);
    if (word && parts) {
      if (korean) keep(word, at);
      word = nullptr;
    } else if (!word && !parts) {
      word = at;
      korean = false;
    }
    korean = korean || isHangul(letter);
    if (letter == 0) break;
  }
  return attributes;
}

/// Without hinting or rounding, text measures the same however large it is drawn.
PangoContext* sharedContext() {
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, false);
    pango_context_set_language(made, pango_language_from_string("en"));
    return made;
  }();
  return context;
}

template <class Alignment>
float shareOfSlack(Alignment alignment) {
  return static_cast<int>(alignment) / 2.0f;
}

/// Text broken into lines and placed in its box.
class Paragraph {
 public:
  struct Line {
    PangoLayoutLine* glyphs;
    float width;
    Rect ink;       ///< from the start of the baseline, y up
    Vec2 baseline;  ///< its start, in the box
  };

  Paragraph(const std::string& text, const TextStyle& style) : m_style(style) {
    const Owned<char, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
    pango_layout_set_text(m_layout.get(), valid.get(), -1);
    m_wordsKeptWhole = wordsKeptWhole(valid.get());
    fitToBox();
    placeLines();
    m_metrics.missingGlyphs = pango_layout_get_unknown_glyphs_count(m_layout.get());
  }

  const TextMetrics& metrics() const { return m_metrics; }
  const std::vector<Line>& lines() const { return m_lines; }

 private:
  float roomAcross() const { return std::max(1.0f, m_style.box.width - 2 * m_style.outlineWidth); }
  float lineStep() const { return m_metrics.fontSize * kLineHeight * m_style.lineSpacing; }

  void fitToBox() {
    const float fullSize = std::clamp(m_style.fontSize, 1.0f, kLargestFontSize);
    if (m_style.overflow != TextOverflow::Wrap) {
      for (float size = fullSize; size >= fullSize * kSmallestShare; size *= kShrinkStep) {
        breakLines(size, PANGO_WRAP_WORD);
        if (fits()) return;
      }
    }
    breakLines(m_style.overflow == TextOverflow::Wrap ? fullSize : m_metrics.fontSize, PANGO_WRAP_WORD_CHAR);
    m_metrics.overflows = !fits();
  }

  // The room above the first line and below the last may stick out.
  bool fits() const {
    const Size box = m_style.box;
    return (box.width <= 0 || m_metrics.textArea.width <= roomAcross()) &&
           (box.height <= 0 || (m_metrics.lineCount - 1) * lineStep() + m_metrics.fontSize <= box.height);
  }

  void setFont(float size) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), kFamilies);
    pango_font_description_set_weight(font.get(), m_style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    pango_font_description_set_absolute_size(font.get(), toUnits(size));
    pango_layout_set_font_description(m_layout.get(), font.get());

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_copy(m_wordsKeptWhole.get()));
    if (m_style.kerning != 0) {
      const float kerning = std::max(m_style.kerning, kTightestKerning * size);
      pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(toUnits(kerning)));
    }
    pango_layout_set_attributes(m_layout.get(), attributes.get());
  }

  void breakLines(float size, PangoWrapMode mode) {
    setFont(size);
    const bool wraps = m_style.box.width > 0 && m_style.overflow != TextOverflow::Shrink;
    pango_layout_set_width(m_layout.get(), wraps ? toUnits(roomAcross()) : -1);
    pango_layout_set_wrap(m_layout.get(), mode);

    m_lines.clear();
    m_metrics = {.fontSize = size};
    for (GSList* item = pango_layout_get_lines_readonly(m_layout.get()); item; item = item->next) {
      auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
      PangoRectangle ink, logical;
      pango_layout_line_get_extents(glyphs, &ink, &logical);
      m_lines.push_back(
          {glyphs,
           toPoints(logical.width),
           Rect(toPoints(ink.x), -toPoints(ink.y + ink.height), toPoints(ink.width), toPoints(ink.height)),
           {}});
      m_metrics.textArea.width = std::max(m_metrics.textArea.width, m_lines.back().width);
      m_metrics.lineStarts.push_back(glyphs->start_index);
      ++m_metrics.lineCount;
    }
  }

  void placeLines() {
    const float size = m_metrics.fontSize;
    const float rim = m_style.outlineWidth;
    Rect& area = m_metrics.textArea;
    Size& box = m_metrics.boxSize;
    area.height = (m_metrics.lineCount - 1) * lineStep() + size * kLineHeight;
    box.width = m_style.box.width > 0 ? m_style.box.width : std::ceil(area.width + 2 * rim);
    box.height = m_style.box.height > 0 ? m_style.box.height : std::ceil(area.height);
    area.x = rim + (box.width - 2 * rim - area.width) * shareOfSlack(m_style.horizontal);
    area.y = (box.height - area.height) * (1 - shareOfSlack(m_style.vertical));

    float y = area.maxY() - size * (kLineHeight + kCapitalHeight) / 2;
    for (Line& line : m_lines) {
      // The block stays where the layout put it, but within it lines that run from the right start at the right.
      const bool mirrored =
          line.glyphs->resolved_dir == PANGO_DIRECTION_RTL && m_style.horizontal == TextHAlignment::Left;
      const float share = shareOfSlack(mirrored ? TextHAlignment::Right : m_style.horizontal);
      line.baseline = {area.x + (area.width - line.width) * share, y};
      y -= lineStep();
    }
  }

  const TextStyle& m_style;
  Owned<PangoLayout, g_object_unref> m_layout{pango_layout_new(sharedContext())};
  Owned<PangoAttrList, pango_attr_list_unref> m_wordsKeptWhole;
  std::vector<Line> m_lines;
  TextMetrics m_metrics;
};

/// The box around all that will be painted, with a margin.
Rect inkedArea(const Paragraph& paragraph, float margin) {
  Vec2 low(INFINITY, INFINITY);
  Vec2 high = -low;
  for (const Paragraph::Line& line : paragraph.lines()) {
    if (line.ink.isEmpty()) continue;
    const Rect ink(line.baseline + line.ink.origin(), line.ink.size());
    low = {std::min(low.x, ink.x - margin), std::min(low.y, ink.y - margin)};
    high = {std::max(high.x, ink.maxX() + margin), std::max(high.y, ink.maxY() + margin)};
  }
  return low.x < high.x ? Rect(low.x, low.y, high.x - low.x, high.y - low.y) : Rect();
}

// Cairo stores blue first and an Image red first, so painting with the two swapped gives the right bytes.
void setPaint(cairo_t* cairo, Color4 color) {
  constexpr double kFull = kOpaque;
  cairo_set_source_rgba(cairo, color.b / kFull, color.g / kFull, color.r / kFull, color.a / kFull);
}

void paint(TextPicture& picture, const Paragraph& paragraph, const TextStyle& style, float pixelsPerPoint) {
  Image& image = picture.image;
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          image.width, image.height, image.width * sizeof(Color4)));
  const Owned<cairo_t, cairo_destroy> owner(cairo_create(surface.get()));
  cairo_t* cairo = owner.get();

  cairo_scale(cairo, pixelsPerPoint, pixelsPerPoint);
  for (const Paragraph::Line& line : paragraph.lines()) {
    const float pixelRow = std::round((picture.area.maxY() - line.baseline.y) * pixelsPerPoint);
    cairo_move_to(cairo, line.baseline.x - picture.area.x, pixelRow / pixelsPerPoint);
    pango_cairo_layout_line_path(cairo, line.glyphs);
  }
  if (style.outlineWidth > 0) {
    setPaint(cairo, style.outlineColor);
    cairo_set_line_width(cairo, 2 * style.outlineWidth);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cairo);
  }
  setPaint(cairo, style.color);
  cairo_fill(cairo);
}

}  // namespace

TextMetrics measureText(const std::string& text, const TextStyle& style) { return Paragraph(text, style).metrics(); }

bool fitsReadably(const TextStyle& style, const TextMetrics& metrics) {
  // A text drawn small on purpose may stay so; it is the shrinking that must stop at a readable size.
  return !metrics.overflows && metrics.fontSize >= std::min(style.fontSize, kSmallestReadableFontSize);
}

TextPicture rasterizeText(const std::string& text, const TextStyle& style, float pixelsPerPoint) {
  constexpr float kSoftEdge = 2;  // pixels
  const Paragraph paragraph(text, style);
  const Rect ink = inkedArea(paragraph, style.outlineWidth + kSoftEdge / pixelsPerPoint);
  if (ink.isEmpty()) return {};

  pixelsPerPoint = std::min(pixelsPerPoint, kLargestPicture / std::max(ink.width, ink.height));
  const Size pixels(std::ceil(ink.width * pixelsPerPoint), std::ceil(ink.height * pixelsPerPoint));
  // On the box's pixel grid, so that letters stay put when others come and go.
  const Vec2 corner(std::round(ink.x * pixelsPerPoint), std::round(ink.y * pixelsPerPoint));
  TextPicture picture{Image(static_cast<int>(pixels.width), static_cast<int>(pixels.height)),
                      {corner / pixelsPerPoint, {pixels.width / pixelsPerPoint, pixels.height / pixelsPerPoint}}};
  paint(picture, paragraph, style, pixelsPerPoint);
  return picture;
}

}  // namespace Engine
