#include "platform/engine/nine_patch.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

/// The four edges of the three bands along one side. Borders that don't fit give way together.
std::array<float, 4> bandEdges(float length, float first, float last) {
  const float squeeze = first + last > length ? length / (first + last) : 1;
  return {0, first * squeeze, length - last * squeeze, length};
}

}  // namespace

NinePatch* NinePatch::create(std::string_view path) { return createWithSpriteFrame(SpriteFrame::create(path)); }

NinePatch* NinePatch::createWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return nullptr;
  NinePatch* patch = create();
  patch->setSpriteFrame(frame);
  return patch;
}

Insets NinePatch::getInsets() const {
  const float across = std::floor(getTextureRect().width / 3);
  const float down = std::floor(getTextureRect().height / 3);
  return m_insets.value_or(Insets{across, down, across, down});
}

void NinePatch::setContentSize(Size size) {
  m_chosenSize = size;
  Sprite::setContentSize(size);
}

void NinePatch::setTextureRect(const Rect& rect) {
  Sprite::setTextureRect(rect);
  if (m_chosenSize) Sprite::setContentSize(*m_chosenSize);
}

void NinePatch::draw(Canvas& canvas, const DrawState& state) {
  const Rect& picture = getTextureRect();
  const Size size = getContentSize();
  if (Rect(size).isEmpty()) return;
  const Insets insets = getInsets();
  const auto sourceX = bandEdges(picture.width, insets.left, insets.right);
  const auto sourceY = bandEdges(picture.height, insets.top, insets.bottom);
  const auto targetX = bandEdges(size.width, sourceX[1], picture.width - sourceX[2]);
  const auto targetY = bandEdges(size.height, sourceY[1], picture.height - sourceY[2]);

  // A stretched band is read from between its pixels' centres, or the borders' colours would smear far into it.
  // That also gives something to stretch when the borders meet.
  static constexpr float kThinnest = 0.01f;
  const auto sourceBand = [](const std::array<float, 4>& edges, int band) {
    const float length = edges[band + 1] - edges[band];
    if (band != 1) return std::pair(edges[band], length);
    const float read = std::max(length - 1, kThinnest);
    return std::pair(edges[band] + (length - read) / 2, read);
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto [x, width] = sourceBand(sourceX, column);
      const auto [y, height] = sourceBand(sourceY, row);
      drawPart(canvas, state, {picture.x + x, picture.y + y, width, height},
               {targetX[column], size.height - targetY[row + 1], targetX[column + 1] - targetX[column],
                targetY[row + 1] - targetY[row]});
    }
  }
}

}  // namespace Engine
