/*
 * Reads PNG and JPEG files into premultiplied pixels and writes such pixels back with straight
 * alpha. load checks the signature, and a PNG's stated size, before SDL_image decodes anything,
 * then converts to RGBA bytes and premultiplies. loadSize makes do with a PNG's first bytes and
 * falls back to load for the rest. savePng and saveJpeg differ only in the writer they hand to
 * save.
 */
#include "platform/engine/image.h"

#include <SDL_image.h>

#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/host/files.h"
#include "platform/host/log.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kLargestSide = 8192;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";
constexpr size_t kPngWidthAt = 16;
constexpr size_t kPngHeightAt = 20;
constexpr size_t kPngHeaderLength = 24;
/// Of 100: a screenshot of about 150 KB, without visible blocks around the outlines.
constexpr int kJpegQuality = 85;

std::nullopt_t refuse(const std::string& path, std::string_view problem) {
  Host::logFileError(path, problem);
  return std::nullopt;
}

// The bytes 0, 0, 1, 2 give 258. They are read as unsigned, since a negative char would set all
// the higher bits, and 64 bits keep a large four-byte value positive.
int64_t bigEndian(std::string_view bytes) {
  int64_t number = 0;
  for (const unsigned char byte : bytes) number = number << 8 | byte;
  return number;
}

bool isSane(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

/// Nothing unless the bytes start as a PNG file of a sane size does.
std::optional<Host::PixelSize> pngSize(std::string_view bytes) {
  if (bytes.size() < kPngHeaderLength || !bytes.starts_with(kPngSignature)) return std::nullopt;
  const int64_t width = bigEndian(bytes.substr(kPngWidthAt, 4));
  const int64_t height = bigEndian(bytes.substr(kPngHeightAt, 4));
  if (!isSane(width, height)) return std::nullopt;
  return Host::PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// A static local is initialised once even if several threads arrive together, so loads may run in
// parallel.
void loadCodecs() { [[maybe_unused]] static const int once = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

}  // namespace

std::optional<Image> Image::load(const std::string& path) {
  const std::string bytes = Host::readFile(path);
  if (bytes.empty()) return refuse(path, "the picture is missing or empty");
  if (!pngSize(bytes) && !bytes.starts_with(kJpegSignature)) return refuse(path, "not a usable PNG or JPEG picture");

  loadCodecs();
  // The stream borrows `bytes`, which must outlive the decoding; the 1 makes SDL_image close the
  // stream.
  Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
  // A JPEG's size is known only now, as the check above looked at no more than its signature.
  if (surface && !isSane(surface->w, surface->h)) return refuse(path, "the picture is too large");
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion ends before reset frees the old surface. If it fails the surface is null,
    // which the next check catches.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return refuse(path, SDL_GetError());

  // SDL premultiplies only ARGB words, but all that matters is that alpha is the last byte, as it is here too.
  Image image(surface->w, surface->h);
  SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_BGRA32, surface->pixels, surface->pitch,
                       SDL_PIXELFORMAT_BGRA32, image.pixels.data(), image.width * sizeof(Color4));
  return image;
}

std::optional<Host::PixelSize> Image::loadSize(const std::string& path) {
  std::string header(kPngHeaderLength, '\0');
  if (std::FILE* file = std::fopen(Host::fullPath(path).c_str(), "rb")) {
    // A short read shrinks the header below the length pngSize asks for. A file that can't be
    // opened leaves zeros, which fail the signature, so load gets to log it.
    header.resize(std::fread(header.data(), 1, header.size(), file));
    std::fclose(file);
  }
  if (const auto size = pngSize(header)) return size;
  const std::optional<Image> image = load(path);
  return image ? std::optional(Host::PixelSize{image->width, image->height}) : std::nullopt;
}

bool Image::savePng(const std::string& path) const {
  return save(path, [](SDL_Surface* surface, const char* file) { return IMG_SavePNG(surface, file); });
}

bool Image::saveJpeg(const std::string& path) const {
  return save(path, [](SDL_Surface* surface, const char* file) { return IMG_SaveJPG(surface, file, kJpegQuality); });
}

bool Image::save(const std::string& path, int (*write)(SDL_Surface*, const char*)) const {
  std::vector<Color4> straight = pixels;
  for (Color4& pixel : straight) {
    // Alpha 0 would divide by zero, and opaque pixels need no change. At half of kOpaque a channel
    // of 60 becomes 120; the limit keeps one that exceeds its alpha from wrapping round.
    if (pixel.a == 0 || pixel.a == kOpaque) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = std::min<int>(*channel * kOpaque / pixel.a, kOpaque);
  }
  loadCodecs();
  // The surface uses the memory of `straight` without a copy, so that vector is declared first and
  // destroyed last.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 8 * sizeof(Color4),
                                                           width * sizeof(Color4), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (surface && write(surface.get(), path.c_str()) == 0) return true;
  refuse(path, SDL_GetError());
  return false;
}

}  // namespace Engine
