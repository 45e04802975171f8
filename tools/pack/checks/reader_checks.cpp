// The game reads some packaged files only when it comes to them: a stage's map and its tile sets when the stage loads,
// an effect when it plays. These checks run the game's own readers over every such file, so that what they would log
// at run time fails the build at the line of the source.

#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/checks/inspected_layout.h"
#include "platform/effects/effect_library.h"
#include "platform/effects/effect_player.h"
#include "platform/engine/tmx_reader.h"
#include "platform/host/log.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

void ReadMap(const std::string& path) { Engine::Tmx::readMap(path); }

/// An effect's nodes and pictures are made only when it plays, so each one plays once.
void PlayEffects(const std::string& path) {
  Engine::EffectLibrary& library = Engine::EffectLibrary::instance();
  const std::string key = library.addData(path);
  for (const std::string& name : library.animationNames(key)) {
    Engine::EffectPlayer* player = Engine::EffectPlayer::create();
    player->setData(key);
    player->play(name);
  }
  library.clear();
}

/// A reader of the game and the packaged files that it reads.
struct GameReader {
  const char* folder;
  const char* extension;
  void (*read)(const std::string& path);
};

constexpr GameReader kGameReaders[] = {
    {"level/", ".tmx", ReadMap},
    {"effect/", ".ssbp", PlayEffects},
};

/// Runs one reader over one file, and reports what it logs about a copied source at that source's line. Other lines,
/// such as a picture's, only lead up to those; when none follows, the first is reported at the file being read.
void RunReader(const ContentView& content, const GameReader& reader, const std::string& path) {
  std::vector<std::string> others;
  bool isNamed = false;
  const auto sink = [&](Host::LogPriority priority, std::string_view, std::string_view text) {
    if (priority < Host::LogPriority::Warning) return;
    const Host::FileComplaint logged = Host::FileComplaint::of(text);
    // Pictures are packaged beside the maps, in the same folder, without being copies.
    const std::optional<fs::path> source = content.SourceOfCopy(logged.file);
    if (std::error_code ignored; source && fs::is_regular_file(*source, ignored)) {
      content.Mistakes().Error({*source, logged.line}, std::string(logged.problem));
      isNamed = true;
    } else {
      others.emplace_back(text);
    }
  };
  const Host::LogSink usualSink = Host::setLogSink(sink);
  reader.read(path);
  Host::setLogSink(usualSink);
  if (!isNamed && !others.empty()) content.Mistakes().Error({*content.SourceOfCopy(path)}, others[0]);
}

}  // namespace

void CheckGameReaders(const ContentView& content) {
  const LayoutStage stage(content);
  for (const GameReader& reader : kGameReaders) {
    for (const std::string& path : content.Files()) {
      if (path.starts_with(reader.folder) && path.ends_with(reader.extension)) RunReader(content, reader, path);
    }
  }
}

}  // namespace Pack
