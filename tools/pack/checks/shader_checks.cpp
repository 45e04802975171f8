#include <algorithm>
#include <cstdio>
#include <sstream>

#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/files.h"
#include "platform/engine/gl_renderer.h"
#include "platform/engine/shader_program.h"
#include "platform/host/offscreen_surface.h"
#include "qv_code/qv_game/data/shaders.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;
using Stage = Engine::ProgramProblem::Stage;

/// One line of a compiler's words, such as "0:11(1): error: ..." or "ERROR: 0:11: ...".
struct Complaint {
  int line = 0;  ///< 0 when it names none.
  std::string words;
  bool isWarning = false;
};

Complaint Read(const std::string& text) {
  int source = 0;
  int column = 0;
  int rest = 0;
  Complaint complaint;
  if (std::sscanf(text.c_str(), "%d:%d(%d): %n", &source, &complaint.line, &column, &rest) < 3 &&
      std::sscanf(text.c_str(), "ERROR: %d:%d: %n", &source, &complaint.line, &rest) < 2) {
    complaint.line = rest = 0;
  }
  complaint.words = text.substr(rest);
  complaint.isWarning = complaint.words.starts_with("warning");
  if (complaint.words.starts_with("error: ")) complaint.words.erase(0, std::string_view("error: ").size());
  return complaint;
}

/// The compiler's complaints at the lines of the shader that they name. Its warnings only add to its errors.
void Report(const ContentView& content, const fs::path& file, const std::string& words, const std::string& prefix) {
  std::istringstream lines(words);
  bool reported = false;
  for (std::string line; std::getline(lines, line);) {
    const Complaint complaint = Read(line);
    if (complaint.isWarning || complaint.words.find_first_not_of(" \t\r") == std::string::npos) continue;
    content.Mistakes().Error({file, complaint.line}, prefix + complaint.words);
    reported = true;
  }
  if (!reported) content.Mistakes().Error({file}, prefix + "does not compile: " + words);
}

/// The attributes that a shader declares, each with its line.
std::vector<std::pair<std::string, int>> DeclaredAttributes(const std::string& shader) {
  std::vector<std::pair<std::string, int>> declared;
  std::istringstream lines(shader);
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    // "attribute [precision] type name;"
    std::istringstream words(line.substr(0, line.find(';')));
    std::string word, name;
    if (!(words >> word) || word != "attribute") continue;
    while (words >> word) name = word;
    declared.emplace_back(name, number);
  }
  return declared;
}

bool IsBound(std::string_view name) {
  return std::any_of(std::begin(Engine::kVertexAttributes), std::end(Engine::kVertexAttributes),
                     [&](const auto& bound) { return name == bound.first->Name(); });
}

/// Each attribute that the game binds by name is one that the linked program has. A program may leave one unused, as
/// one that draws no picture leaves the texture's coordinates, while its vertex shader declares it. Where the vertex
/// shader declares an attribute by another name, that is the mistake; otherwise the shader lacks it, and the code that
/// names it is reported.
void CheckBoundAttributes(const ContentView& content, Engine::Renderer& renderer, Engine::ProgramId program,
                          const fs::path& vertexFile, const std::string& vertex) {
  const std::vector<std::pair<std::string, int>> declared = DeclaredAttributes(vertex);
  std::vector<const Engine::CodeName*> lacking;
  std::string lackingText;
  for (const auto& bound : Engine::kVertexAttributes) {
    const Engine::CodeName* attribute = bound.first;
    const auto isIt = [&](const auto& written) { return written.first == attribute->Name(); };
    if (renderer.findAttribute(program, attribute->Name()) >= 0 || std::any_of(declared.begin(), declared.end(), isIt))
      continue;
    lacking.push_back(attribute);
    lackingText += " " + Quoted(attribute->Name()) + " (" + CodePlace(attribute->NamedAt()).ToString() + ")";
  }
  if (lacking.empty()) return;
  bool isNamed = false;
  for (const auto& [name, line] : declared) {
    if (IsBound(name)) continue;
    content.At({vertexFile, line})
        .Require(false, "the game binds no attribute " + Quoted(name) + ", and it binds" + lackingText);
    isNamed = true;
  }
  for (const Engine::CodeName* attribute : lacking) {
    content.At(CodePlace(attribute->NamedAt()))
        .Require(isNamed, "every program binds the vertex attribute " + Quoted(attribute->Name()) + ", which " +
                              vertexFile.filename().string() + " lacks");
  }
}

void CheckProgram(const ContentView& content, Engine::Renderer& renderer, const fs::path& vertexFile,
                  const fs::path& fragmentFile) {
  // A shader that is missing is reported with the other fixed files.
  const std::optional<std::string> vertex = ReadFile(vertexFile);
  const std::optional<std::string> fragment = ReadFile(fragmentFile);
  if (!vertex || !fragment) return;
  Engine::ProgramProblem problem;
  const Engine::ProgramId program = renderer.createProgram({*vertex, *fragment, Engine::boundAttributes()}, problem);
  if (program != Engine::ProgramId::None) {
    CheckBoundAttributes(content, renderer, program, vertexFile, *vertex);
    return renderer.destroyProgram(program);
  }
  if (problem.stage == Stage::Link) {
    return Report(content, fragmentFile, problem.words, "does not link with " + vertexFile.filename().string() + ": ");
  }
  Report(content, problem.stage == Stage::Vertex ? vertexFile : fragmentFile, problem.words, "");
}

}  // namespace

/// Every program that the game builds, compiled by the system's own GLSL ES compiler, as a real window would.
void CheckShaders(const ContentView& content) {
  const std::unique_ptr<Host::OffscreenSurface> surface = Host::OffscreenSurface::create({1, 1});
  const std::shared_ptr<Engine::Renderer> renderer = surface ? Engine::makeGlRenderer() : nullptr;
  if (!renderer) {
    return content.Mistakes().Error({content.ContentFolder() / "shaders"},
                                    "cannot compile the shaders: this system offers no off-screen OpenGL ES 2 through "
                                    "EGL (Debian's libegl-mesa0 and libgl1-mesa-dri)");
  }
  const fs::path vertex = *content.SourceOfCopy(Shaders::kVertexFile.Name());
  for (const char* name : Shaders::kNames) {
    CheckProgram(content, *renderer, vertex, *content.SourceOfCopy(Shaders::kFragmentFiles.Name(name).View()));
  }
}

}  // namespace Pack
