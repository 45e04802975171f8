#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/code_name.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"

namespace Engine {

/// The inputs of a vertex shader, under their locations. Every program binds them by these names, so each shader
/// that the game ships must declare them.
enum class VertexAttribute { Position, Color, TexCoord };
inline const CodeName kAttributePosition{CodeName::ShaderAttribute, "a_position"};
inline const CodeName kAttributeColor{CodeName::ShaderAttribute, "a_color"};
inline const CodeName kAttributeTexCoord{CodeName::ShaderAttribute, "a_texCoord"};
/// Each with its location.
inline const std::pair<const CodeName*, VertexAttribute> kVertexAttributes[] = {
    {&kAttributePosition, VertexAttribute::Position},
    {&kAttributeColor, VertexAttribute::Color},
    {&kAttributeTexCoord, VertexAttribute::TexCoord}};
/// The attributes as a program's source binds them.
inline std::vector<std::pair<std::string, int>> boundAttributes() {
  std::vector<std::pair<std::string, int>> bound;
  for (const auto& [name, location] : kVertexAttributes) bound.emplace_back(name->Name(), static_cast<int>(location));
  return bound;
}

/// The uniforms that the engine provides: a mat4 from points to clip space, and the picture's sampler2D. A program
/// that lacks one draws nothing, or nothing of the picture, so each shader program that the game ships must use both.
inline const CodeName kUniformProjection{CodeName::ShaderUniform, "u_projection"};
inline const CodeName kUniformTexture{CodeName::ShaderUniform, "u_texture"};
inline const CodeName* const kUniforms[] = {&kUniformProjection, &kUniformTexture};

/// A GLSL ES 1.00 program from two packaged files. Failures are logged with the files' names.
class ShaderProgram : public Ref {
 public:
  static constexpr int kNoUniform = -1;

  ~ShaderProgram() override { reset(); }
  static ShaderProgram* create() { return Engine::create<ShaderProgram>(); }

  // Building, in this order
  void reset();
  bool initWithFilenames(std::string_view vertexFile, std::string_view fragmentFile);
  void bindAttribLocation(std::string_view name, VertexAttribute location);
  /// Compiling is put off until isLinked asks, so that a program that is never used costs nothing at start-up.
  bool link();
  /// Looks up the engine's uniforms.
  void updateUniforms();

  bool isLinked();
  const std::string& getVertexFile() const { return m_vertexFile; }
  const std::string& getFragmentFile() const { return m_fragmentFile; }
  int getProjectionUniform() const { return m_projectionUniform; }
  int getTextureUniform() const { return m_textureUniform; }

 private:
  bool compile();

  std::string m_vertexFile;
  std::string m_fragmentFile;
  ProgramSource m_source;
  std::weak_ptr<Renderer> m_renderer;
  ProgramId m_id = ProgramId::None;
  bool m_linkPutOff = false;
  int m_projectionUniform = kNoUniform;
  int m_textureUniform = kNoUniform;
};

class ShaderCache {
 public:
  static ShaderCache& instance();

  ShaderProgram* getProgram(std::string_view name) const;
  /// Replaces any earlier program of that name.
  void addProgram(ShaderProgram* program, std::string_view name) { m_programs[std::string(name)] = program; }
  size_t size() const { return m_programs.size(); }
  void clear() { m_programs.clear(); }

 private:
  std::map<std::string, RefPtr<ShaderProgram>, std::less<>> m_programs;
};

}  // namespace Engine
