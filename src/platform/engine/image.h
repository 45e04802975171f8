#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/host/display.h"

struct SDL_Surface;

namespace Engine {

/// Pixels in memory, top row first, with premultiplied alpha. Any thread may load one.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color4> pixels;

  Image() = default;
  Image(int wide, int high, Color4 fill = {}) : width(wide), height(high), pixels(size_t(wide) * high, fill) {}

  /// Reads a PNG or JPEG file. A failure is logged with the file's name.
  static std::optional<Image> load(const std::string& path);
  /// The same for the size alone, without decoding.
  static std::optional<Host::PixelSize> loadSize(const std::string& path);
  /// A PNG, or a JPEG, which drops the alpha. A failure is logged with the file's name.
  bool savePng(const std::string& path) const;
  bool saveJpeg(const std::string& path) const;

  Color4& at(int x, int row) { return pixels[size_t(row) * width + x]; }
  Color4 at(int x, int row) const { return pixels[size_t(row) * width + x]; }

 private:
  bool save(const std::string& path, int (*write)(SDL_Surface*, const char*)) const;
};

}  // namespace Engine
