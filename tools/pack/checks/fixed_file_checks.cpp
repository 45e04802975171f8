#include "framework/io/fixed_file.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "platform/engine/code_name.h"

namespace Pack {
namespace {

/// Every file that the code names, at the line that names it.
void CheckNamedFiles(const ContentView& content) {
  for (const IO::FixedFile* file : IO::FixedFile::All()) {
    const Spot spot = content.At(CodePlace(file->NamedAt()));
    for (const std::string& name : file->AllNames()) {
      if (file->GetKind() == IO::FixedFile::Picture) {
        spot.RequireUri(name);
      } else {
        spot.RequireFile(content.Resolve(name));
      }
    }
  }
}

/// Every sound that the code plays by a name of its own, at the line that names it.
void CheckSounds(const ContentView& content) {
  for (const Engine::CodeName* name : Engine::CodeName::All()) {
    if (name->GetKind() == Engine::CodeName::Sound)
      content.At(CodePlace(name->NamedAt())).RequireRow<qvDataFXList>(std::string_view(name->Name()));
  }
}

/// The game rewrites paths that hold certain words.
void CheckFileNames(const ContentView& content) {
  for (const std::string& file : content.Files()) {
    const Spot spot = content.At({content.PackagedFolder() / file});
    spot.Require(file.find("onlyname") == file.npos, "the word \"onlyname\" drops the folders from a path");
    spot.Require(!file.starts_with("sprite_opt/") || file.find("sprite/") == file.npos,
                 "the game renames every folder that ends in \"sprite\"");
  }
}

}  // namespace

/// The files that the code asks for by a fixed name.
void CheckFixedFiles(const ContentView& content) {
  CheckNamedFiles(content);
  CheckSounds(content);
  CheckFileNames(content);
}

}  // namespace Pack
