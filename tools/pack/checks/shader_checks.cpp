#include <algorithm>
#include <cctype>
#include <cstdio>
#include <span>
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

/// The compiler's complaints at the lines of the shader that they name, or else at `lineOfNone`. Its warnings only add
/// to its errors.
void Report(const ContentView& content, const fs::path& file, const std::string& words, const std::string& prefix,
            int lineOfNone = 0) {
  std::istringstream lines(words);
  bool reported = false;
  for (std::string line; std::getline(lines, line);) {
    const Complaint complaint = Read(line);
    if (complaint.isWarning || complaint.words.find_first_not_of(" \t\r") == std::string::npos) continue;
    content.Mistakes().Error({file, complaint.line ? complaint.line : lineOfNone}, prefix + complaint.words);
    reported = true;
  }
  if (!reported) content.Mistakes().Error({file, lineOfNone}, prefix + "does not compile: " + words);
}

/// The attributes or the uniforms that a shader declares, each with its line.
std::vector<std::pair<std::string, int>> Declarations(const std::string& shader, std::string_view keyword) {
  std::vector<std::pair<std::string, int>> declared;
  std::istringstream lines(shader);
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    // "attribute [precision] type name;", and the same of "uniform"
    std::istringstream words(line.substr(0, line.find(';')));
    std::string word, name;
    if (!(words >> word) || word != keyword) continue;
    while (words >> word) name = word;
    declared.emplace_back(name, number);
  }
  return declared;
}

/// Whether the words name `name` as a whole, not as a piece of a longer name.
bool Names(std::string_view words, std::string_view name) {
  const auto isOfAName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t at = words.find(name); at != std::string_view::npos; at = words.find(name, at + 1)) {
    const size_t end = at + name.size();
    if ((at == 0 || !isOfAName(words[at - 1])) && (end == words.size() || !isOfAName(words[end]))) return true;
  }
  return false;
}

/// The linker names no line, but the varying that the two shaders disagree on: the fragment shader's declaration of
/// it, or else the vertex shader's, is the place. Without one, the fragment shader stands for the program.
void ReportLink(const ContentView& content, const std::string& words, const fs::path& vertexFile,
                const std::string& vertex, const fs::path& fragmentFile, const std::string& fragment) {
  const std::pair<const fs::path*, const std::string*> shaders[] = {{&fragmentFile, &fragment}, {&vertexFile, &vertex}};
  for (const auto& [file, text] : shaders) {
    for (const auto& [name, line] : Declarations(*text, "varying")) {
      if (!Names(words, name)) continue;
      const fs::path& other = file == &fragmentFile ? vertexFile : fragmentFile;
      return Report(content, *file, words, "does not link with " + other.filename().string() + ": ", line);
    }
  }
  Report(content, fragmentFile, words, "does not link with " + vertexFile.filename().string() + ": ");
}

/// The names that the game gives every program of one kind of input: the vertex attributes that it binds, or the
/// uniforms that it looks up.
struct ProgramInputs {
  const char* keyword;  ///< As a shader declares one.
  const char* what;     ///< What one is.
  const char* gives;    ///< What the game does with the names.
  std::span<const Engine::CodeName* const> names;
  int (Engine::Renderer::*find)(Engine::ProgramId program, const char* name);
  bool isOnlyOfTheVertexShader;
};

std::vector<const Engine::CodeName*> AttributeNames() {
  std::vector<const Engine::CodeName*> names;
  for (const auto& [name, location] : Engine::kVertexAttributes) names.push_back(name);
  return names;
}

/// Each name of the code is one that the linked program has. A program may leave one unused, as one that draws no
/// picture leaves the texture's coordinates, while a shader declares it. Where a shader declares one by another name,
/// that is the mistake; otherwise the shaders lack it, and the code that names it is reported.
void CheckInputs(const ContentView& content, Engine::Renderer& renderer, Engine::ProgramId program,
                 const ProgramInputs& inputs, const std::vector<std::pair<fs::path, std::string>>& shaders) {
  std::vector<std::pair<fs::path, std::pair<std::string, int>>> declared;
  for (const auto& [file, text] : shaders) {
    for (const auto& declaration : Declarations(text, inputs.keyword)) declared.emplace_back(file, declaration);
    if (inputs.isOnlyOfTheVertexShader) break;
  }
  const auto isNamedByTheCode = [&](std::string_view name) {
    return std::any_of(inputs.names.begin(), inputs.names.end(),
                       [&](const Engine::CodeName* given) { return name == given->Name(); });
  };
  std::vector<const Engine::CodeName*> lacking;
  std::string lackingText;
  for (const Engine::CodeName* name : inputs.names) {
    const auto isIt = [&](const auto& written) { return written.second.first == name->Name(); };
    if ((renderer.*inputs.find)(program, name->Name()) >= 0 || std::any_of(declared.begin(), declared.end(), isIt))
      continue;
    lacking.push_back(name);
    lackingText += " " + Quoted(name->Name()) + " (" + CodePlace(name->NamedAt()).ToString() + ")";
  }
  if (lacking.empty()) return;
  bool isNamed = false;
  for (const auto& [file, declaration] : declared) {
    if (isNamedByTheCode(declaration.first)) continue;
    content.At({file, declaration.second})
        .Require(false, std::string("the game ") + inputs.gives + " no " + inputs.keyword + " " +
                            Quoted(declaration.first) + ", and it " + inputs.gives + lackingText);
    isNamed = true;
  }
  std::string files = shaders.front().first.filename().string();
  if (!inputs.isOnlyOfTheVertexShader) files += " with " + shaders.back().first.filename().string();
  for (const Engine::CodeName* name : lacking) {
    content.At(CodePlace(name->NamedAt()))
        .Require(isNamed, std::string("every program ") + inputs.gives + " the " + inputs.what + " " +
                              Quoted(name->Name()) + ", which " + files + " lacks");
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
    static const std::vector<const Engine::CodeName*> kAttributes = AttributeNames();
    const std::vector<std::pair<fs::path, std::string>> shaders = {{vertexFile, *vertex}, {fragmentFile, *fragment}};
    CheckInputs(content, renderer, program,
                {"attribute", "vertex attribute", "binds", kAttributes, &Engine::Renderer::findAttribute, true},
                shaders);
    CheckInputs(content, renderer, program,
                {"uniform", "uniform", "looks up", Engine::kUniforms, &Engine::Renderer::findUniform, false}, shaders);
    return renderer.destroyProgram(program);
  }
  if (problem.stage == Stage::Link)
    return ReportLink(content, problem.words, vertexFile, *vertex, fragmentFile, *fragment);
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
