#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/image.h"

namespace Engine {

enum class TextureId : unsigned { None };
enum class ProgramId : unsigned { None };
enum class TextureFilter { Linear, Nearest };

struct Vertex {
  Vec2 position;  ///< in points
  Vec2 texCoord;
  Color4 color;  ///< premultiplied
};

/// All that must be equal for two shapes to be drawn in one batch. Without a texture they take their own colour.
struct Material {
  TextureId texture = TextureId::None;
  BlendFunc blend;
  TextureFilter filter = TextureFilter::Nearest;

  bool operator==(const Material&) const = default;
};

/// Masks nest by counting: shapes touch only the pixels whose count is `level`, and while a mask is added or removed
/// they change that count in place of the colour.
enum class MaskMode { Draw, Add, Remove };

struct ProgramSource {
  std::string vertex;
  std::string fragment;
  std::vector<std::pair<std::string, int>> attributes;
};

/// Why a program could not be built: the compiler's or the linker's words, and which of them speaks.
struct ProgramProblem {
  enum class Stage { Vertex, Fragment, Link };
  Stage stage = Stage::Link;
  std::string words;
};

/// The video back end. Nodes don't talk to it, but to a Canvas.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Without pixels the texture is transparent. None when the device cannot hold it.
  virtual TextureId createTexture(Host::PixelSize size, const Color4* pixels) = 0;
  virtual void destroyTexture(TextureId texture) = 0;

  /// Clears the window to black, and maps the design area onto the viewport, which is in pixels.
  virtual void beginFrame(const Rect& viewport) = 0;
  /// Draws into a texture, a point to a pixel, until the matching `end`.
  virtual void beginTexture(TextureId texture, Host::PixelSize size) = 0;
  virtual void end() = 0;

  virtual void drawTriangles(const Material& material, std::span<const Vertex> vertices) = 0;
  virtual void setMask(MaskMode mode, int level) = 0;

  /// Waits until all is drawn.
  virtual void finish() = 0;
  virtual Image readFrame(Host::PixelSize size) = 0;

  /// None, and what went wrong in `problem`, on failure.
  virtual ProgramId createProgram(const ProgramSource& source, ProgramProblem& problem) = 0;
  virtual int findUniform(ProgramId program, const char* name) = 0;
  /// The location of an attribute of a linked program: -1 for one that the program does not have, or does not use.
  virtual int findAttribute(ProgramId program, const char* name) = 0;
  virtual void destroyProgram(ProgramId program) = 0;
};

}  // namespace Engine
