/*
 * Draws coloured, textured triangles through OpenGL ES 2, into the window or into textures.
 * drawTriangles converts points to clip space and gathers them while the material stays the same;
 * flush sends them off in one call. Waiting vertices are drawn with the GL state at the time of
 * the flush, so whatever changes the target or the mask, or deletes the batch's texture, has to
 * flush first. Targets form a stack: beginFrame and beginTexture push one, end pops it and
 * restores the one below. Drawing and masking need a target on the stack.
 */
#include "platform/engine/gl_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

#include "platform/engine/shader_program.h"
#include "platform/host/log.h"

namespace Engine {
namespace {

// Vertices arrive in clip space, which leaves the shaders as plain as a software rasteriser likes them.
constexpr const char* kVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying lowp vec4 v_color;
varying vec2 v_texCoord;
void main() {
  gl_Position = a_position;
  v_color = a_color;
  v_texCoord = a_texCoord;
})";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

constexpr GLuint kAllBits = 0xff;

GLuint nameOf(TextureId texture) { return static_cast<GLuint>(texture); }
GLuint nameOf(ProgramId program) { return static_cast<GLuint>(program); }

GLenum toGl(BlendFactor factor) {
  switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha: return GL_DST_ALPHA;
    case BlendFactor::DstColor: return GL_DST_COLOR;
    case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
  }
  return GL_ONE;
}

void setEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

/// Of the bound texture.
void setFilter(TextureFilter filter) {
  const GLint mode = filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

// Serves shaders and programs alike, since both GL readers have the same signature. A longer log
// is cut to 1023 characters and the closing null.
std::string infoLog(GLuint object, decltype(glGetShaderInfoLog) read) {
  char text[1024] = "";
  read(object, sizeof text, nullptr, text);
  return text;
}

// Attaches the shader even when it did not compile, and writes `problem` only then; the caller
// deletes the program on failure.
bool attachShader(GLuint program, GLenum kind, const std::string& source, std::string& problem) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) problem = infoLog(shader, glGetShaderInfoLog);
  glAttachShader(program, shader);
  // While it is attached the shader is only marked for deletion, so it goes when the program does.
  glDeleteShader(shader);
  return compiled;
}

// The enum's value is the location, so the program must be linked with the same numbers. Bytes are
// normalised, 255 becoming 1.0; floats pass unchanged.
void pointAttribute(VertexAttribute attribute, GLint count, GLenum type, const void* first) {
  const auto location = static_cast<GLuint>(attribute);
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
}

/// Collects triangles for as long as they share a material, and draws them in one call.
class GlRenderer final : public Renderer {
 public:
  ~GlRenderer() override {
    destroyTexture(m_white);
    destroyProgram(m_program);
  }

  bool start(std::string& problem) {
    // Has to come first: createTexture compares with this limit, and while it is 0 even the white
    // pixel would be refused.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_largestTexture);
    const Color4 white = kWhite;
    m_white = createTexture({1, 1}, &white);
    ProgramProblem own;
    m_program = createProgram({kVertexShader, kFragmentShader, boundAttributes()}, own);
    problem = own.words;
    glUseProgram(nameOf(m_program));
    glDisable(GL_DITHER);
    return m_program != ProgramId::None;
  }

  TextureId createTexture(Host::PixelSize size, const Color4* pixels) override {
    if (std::max(size.width, size.height) > m_largestTexture) return TextureId::None;
    // Without pixels GL would leave the texture's contents undefined, so a blank image of the same
    // size is uploaded.
    const Image blank = pixels ? Image() : Image(size.width, size.height);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels ? pixels : blank.pixels.data());
    // ES 2 itself samples sizes that aren't powers of two only with clamped edges and a filter
    // without mipmaps, and neither is GL's default.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setFilter(TextureFilter::Nearest);
    return TextureId{name};
  }

  void destroyTexture(TextureId texture) override {
    // Triangles that still wait for this texture must be drawn before it is gone.
    if (texture == m_material.texture) flush();
    const GLuint name = nameOf(texture);
    glDeleteTextures(1, &name);
  }

  void beginFrame(const Rect& viewport) override {
    push({.viewport = viewport, .area = kDesignSize});
    // The push above has opened the colour mask, which glClear obeys. The viewport does not limit
    // it, so borders around the picture turn black too.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void beginTexture(TextureId texture, Host::PixelSize size) override {
    const Size area(size.width, size.height);
    Target target{.viewport = Rect(area), .area = area};
    glGenFramebuffers(1, &target.framebuffer);
    glGenRenderbuffers(1, &target.stencil);
    // The stack gets a copy, so both names must be set by now for end to delete them. This also
    // binds the framebuffer to which the calls below attach the texture and the stencil.
    push(target);
    glBindRenderbuffer(GL_RENDERBUFFER, target.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, nameOf(texture), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.stencil);
  }

  void end() override {
    flush();
    // The window's names are 0, which GL ignores. For a texture only the framebuffer and stencil
    // go; the texture itself stays with its owner.
    glDeleteFramebuffers(1, &m_targets.back().framebuffer);
    glDeleteRenderbuffers(1, &m_targets.back().stencil);
    m_targets.pop_back();
    if (!m_targets.empty()) selectTarget();
  }

  void drawTriangles(const Material& material, std::span<const Vertex> vertices) override {
    // The waiting batch must leave under its own material, so this precedes the assignment.
    if (material != m_material) flush();
    m_material = material;
    // Maps the area to -1 to 1: if it is 200 wide, half.x is 100 and an x of 150 becomes 0.5.
    const Vec2 half = m_targets.back().area.center();
    for (Vertex vertex : vertices) {
      vertex.position = {vertex.position.x / half.x - 1, vertex.position.y / half.y - 1};
      m_batch.push_back(vertex);
    }
  }

  void setMask(MaskMode mode, int level) override {
    flush();
    Target& target = m_targets.back();
    // Most frames never mask anything, and so never touch the stencil buffer. It shares its words with the unused
    // depth buffer, and clearing both spares reading them.
    if (!std::exchange(target.stencilCleared, true)) glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Kept with the target, so that selectTarget can restore the mask after drawing into a texture
    // in between.
    target.maskMode = mode;
    target.maskLevel = level;
    applyMask();
  }

  void finish() override { glFinish(); }

  Image readFrame(Host::PixelSize size) override {
    Image image(size.width, size.height);
    // Reads what has reached the bound framebuffer, so the batch must have been flushed before, as
    // end does.
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first, an Image starts at the top. Each swap settles two rows: of
    // 5, row 0 trades with 4 and 1 with 3, while 2 stays.
    for (int row = 0; row < size.height / 2; ++row) {
      std::swap_ranges(&image.at(0, row), &image.at(0, row) + size.width, &image.at(0, size.height - 1 - row));
    }
    return image;
  }

  // On failure `problem` names the stage that failed and carries the driver's log, and the program
  // is deleted with its shaders. On success `problem` is left alone.
  ProgramId createProgram(const ProgramSource& source, ProgramProblem& problem) override {
    using Stage = ProgramProblem::Stage;
    const GLuint program = glCreateProgram();
    if (!attachShader(program, GL_VERTEX_SHADER, source.vertex, problem.words)) {
      problem.stage = Stage::Vertex;
    } else if (!attachShader(program, GL_FRAGMENT_SHADER, source.fragment, problem.words)) {
      problem.stage = Stage::Fragment;
    } else {
      // Locations take effect only at the next link, so they are bound before it.
      for (const auto& [name, location] : source.attributes) glBindAttribLocation(program, location, name.c_str());
      glLinkProgram(program);
      GLint linked = GL_FALSE;
      glGetProgramiv(program, GL_LINK_STATUS, &linked);
      if (linked) return ProgramId{program};
      problem = {Stage::Link, infoLog(program, glGetProgramInfoLog)};
    }
    glDeleteProgram(program);
    return ProgramId::None;
  }

  int findUniform(ProgramId program, const char* name) override { return glGetUniformLocation(nameOf(program), name); }
  int findAttribute(ProgramId program, const char* name) override { return glGetAttribLocation(nameOf(program), name); }

  void destroyProgram(ProgramId program) override { glDeleteProgram(nameOf(program)); }

 private:
  struct Target {
    GLuint framebuffer = 0;  ///< 0 is the window
    GLuint stencil = 0;
    Rect viewport;
    Size area;
    bool stencilCleared = false;
    MaskMode maskMode = MaskMode::Draw;
    int maskLevel = 0;
  };

  // Flushes while the old target is still bound; later, its triangles would land in the new one.
  void push(const Target& target) {
    flush();
    m_targets.push_back(target);
    selectTarget();
  }

  void selectTarget() {
    const Target& target = m_targets.back();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
    applyMask();
  }

  // Draw at level 0 needs no test; at level 2 it reaches only pixels whose stencil value is
  // exactly 2. The other modes write no colour but step the value where it equals the level. Add
  // at level 1 thus turns 1 into 2 and leaves the 0 outside the outer mask alone, which is how
  // masks nest.
  void applyMask() {
    const Target& target = m_targets.back();
    const bool draws = target.maskMode == MaskMode::Draw;
    setEnabled(GL_STENCIL_TEST, !draws || target.maskLevel > 0);
    glColorMask(draws, draws, draws, draws);
    glStencilFunc(GL_EQUAL, target.maskLevel, kAllBits);
    glStencilOp(GL_KEEP, GL_KEEP, draws ? GL_KEEP : target.maskMode == MaskMode::Add ? GL_INCR : GL_DECR);
  }

  void flush() {
    // An empty batch has no front to point at, and before the first push there is no target
    // either.
    if (m_batch.empty()) return;
    glBindTexture(GL_TEXTURE_2D, nameOf(m_material.texture == TextureId::None ? m_white : m_material.texture));
    // In ES 2 the filter belongs to the texture, not to the draw call, so a texture used with both
    // filters needs it set anew.
    setFilter(m_material.filter);
    setEnabled(GL_BLEND, m_material.blend != kBlendReplace);
    glBlendFunc(toGl(m_material.blend.source), toGl(m_material.blend.destination));
    // These point straight into m_batch, without a buffer object. Its storage moves as it grows,
    // so they are set for each draw.
    pointAttribute(VertexAttribute::Position, 2, GL_FLOAT, &m_batch.front().position);
    pointAttribute(VertexAttribute::Color, 4, GL_UNSIGNED_BYTE, &m_batch.front().color);
    pointAttribute(VertexAttribute::TexCoord, 2, GL_FLOAT, &m_batch.front().texCoord);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_batch.size()));
    m_batch.clear();
  }

  GLint m_largestTexture = 0;
  // Stands in when a material has no texture: the shader multiplies by white, which leaves the
  // vertex colour as it is.
  TextureId m_white = TextureId::None;
  ProgramId m_program = ProgramId::None;
  std::vector<Target> m_targets;
  Material m_material;
  std::vector<Vertex> m_batch;
};

}  // namespace

std::shared_ptr<Renderer> makeGlRenderer() {
  auto renderer = std::make_shared<GlRenderer>();
  std::string problem;
  if (renderer->start(problem)) return renderer;
  Host::logError("OpenGL ES 2 cannot build the game's shaders: " + problem);
  return nullptr;
}

}  // namespace Engine
