/*
 * Reads two shader files and builds a program from them when isLinked first asks after link. Until
 * then link has only noted that there is something to compile. The id is tied to the renderer that
 * made it by a weak pointer: once that renderer is gone, the program no longer counts as linked.
 * ShaderCache holds programs by name.
 */
#include "platform/engine/shader_program.h"

#include <utility>

#include "platform/engine/director.h"
#include "platform/host/files.h"
#include "platform/host/log.h"

namespace Engine {
namespace {

std::string readShader(std::string_view file) {
  std::string text = Host::readFile(file);
  if (text.empty()) Host::logFileError(file, "the shader is missing or empty");
  return text;
}

}  // namespace

void ShaderProgram::reset() {
  if (const auto renderer = m_renderer.lock()) renderer->destroyProgram(m_id);
  m_renderer.reset();
  m_id = ProgramId::None;
  m_source = {};
  m_vertexFile.clear();
  m_fragmentFile.clear();
  m_linkPutOff = false;
  m_projectionUniform = m_textureUniform = kNoUniform;
}

bool ShaderProgram::initWithFilenames(std::string_view vertexFile, std::string_view fragmentFile) {
  m_vertexFile = vertexFile;
  m_fragmentFile = fragmentFile;
  // Both files are read before either is judged, so two missing files give two log entries.
  m_source.vertex = readShader(vertexFile);
  m_source.fragment = readShader(fragmentFile);
  return !m_source.vertex.empty() && !m_source.fragment.empty();
}

void ShaderProgram::bindAttribLocation(std::string_view name, VertexAttribute location) {
  // Bindings pile up in the source and take effect when it is compiled; only reset clears them.
  m_source.attributes.emplace_back(name, static_cast<int>(location));
}

bool ShaderProgram::link() {
  // True means that both sources have text, not that they compile.
  m_linkPutOff = !m_source.vertex.empty() && !m_source.fragment.empty();
  return m_linkPutOff;
}

bool ShaderProgram::compile() {
  const std::shared_ptr<Renderer>& renderer = Director::instance().getRenderer();
  if (!renderer) return false;
  if (!m_renderer.expired()) renderer->destroyProgram(m_id);
  ProgramProblem problem;
  m_id = renderer->createProgram(m_source, problem);
  m_renderer = renderer;
  if (m_id != ProgramId::None) return true;
  using Stage = ProgramProblem::Stage;
  // A link error belongs to neither file alone, so both are named.
  const std::string blamed = problem.stage == Stage::Vertex     ? m_vertexFile
                             : problem.stage == Stage::Fragment ? m_fragmentFile
                                                                : m_vertexFile + " with " + m_fragmentFile;
  Host::logFileError(blamed, problem.words);
  return false;
}

void ShaderProgram::updateUniforms() {
  const auto renderer = m_renderer.lock();
  if (!renderer || m_id == ProgramId::None) return;
  m_projectionUniform = renderer->findUniform(m_id, kUniformProjection.Name());
  m_textureUniform = renderer->findUniform(m_id, kUniformTexture.Name());
}

bool ShaderProgram::isLinked() {
  // The flag is cleared before compiling, so a broken program is tried and logged once, not at
  // every call, until link is called again.
  if (std::exchange(m_linkPutOff, false) && compile()) updateUniforms();
  return m_id != ProgramId::None && !m_renderer.expired();
}

ShaderCache& ShaderCache::instance() {
  // Never destroyed, so that no program is released while the process ends.
  static ShaderCache& cache = *new ShaderCache;
  return cache;
}

ShaderProgram* ShaderCache::getProgram(std::string_view name) const {
  const auto found = m_programs.find(name);
  return found == m_programs.end() ? nullptr : found->second.get();
}

}  // namespace Engine
