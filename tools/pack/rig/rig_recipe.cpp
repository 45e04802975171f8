#include "pack/rig/rig_recipe.h"

#include <charconv>

#include "pack/files.h"
#include "pack/recipe.h"
#include "pack/rig/painter.h"
#include "pack/rig/sprite_rules.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;
using namespace Cast;

/// Part of the cache key: raise it when the same rig would be drawn or defined differently.
constexpr const char* kEdition = "rig 1";

/// A rig makes hundreds of small files, which the cache keeps as one: "PATH\nSIZE\nBYTES" for each.
std::string Bundle(const std::vector<PackagedFile>& files) {
  std::string bundle;
  for (const PackagedFile& file : files) bundle += file.path + "\n" + std::to_string(file.bytes.size()) + "\n" + file.bytes;
  return bundle;
}

void Unbundle(std::string_view bundle, Workbench& bench) {
  const auto take = [&](size_t size, size_t gap) {
    const std::string_view piece = bundle.substr(0, size);
    bundle.remove_prefix(std::min(piece.size() + gap, bundle.size()));
    return piece;
  };
  while (!bundle.empty()) {
    const std::string_view path = take(bundle.find('\n'), 1);
    const std::string_view digits = take(bundle.find('\n'), 1);
    size_t size = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), size);
    bench.Output(std::string(path), std::string(take(size, 0)));
  }
}

/// Where the game looks for a picture in a look.
std::string PicturePath(const Rig& rig, const Picture& picture, const Look& look) {
  const std::string folder = std::string("sprite_opt/") + (rig.isObject ? "object/" : "character/") + rig.name + "/";
  return folder + (look.name.empty() ? picture.name : look.name + "/" + picture.name + "_" + look.name) + ".png";
}

std::vector<PackagedFile> MakeFiles(const Rig& rig, const SvgLibrary& library, Diagnostics& diagnostics) {
  std::vector<PackagedFile> files;
  Wardrobe wardrobe(rig, library, diagnostics);
  for (const Still& still : rig.stills) files.push_back({still.path, PaintStill(rig, still, wardrobe).ToPng()});
  if (rig.animations.empty()) return files;

  const Storyboard storyboard = MakeStoryboard(rig);
  CheckSpriteRules(rig, storyboard, diagnostics);
  for (const Picture& picture : storyboard.pictures) {
    const Portrayal portrayal = Portray(rig, picture.figure, wardrobe);
    for (size_t look = 0; look < rig.looks.size(); ++look) {
      files.push_back({PicturePath(rig, picture, rig.looks[look]), portrayal.looks[look].ToPng()});
    }
  }
  return files;
}

}  // namespace

void PlanRigs(Plan& plan) {
  const std::shared_ptr<const SvgLibrary> library = SvgLibrary::Load(plan.content, plan.diagnostics);
  for (const fs::path& source : ListFiles(plan.content / "cast", ".rig")) {
    std::optional<Rig> read = ReadRig(source, plan.diagnostics);
    if (!read) continue;
    const auto rig = std::make_shared<const Rig>(std::move(*read));
    const Fingerprint inputs = InputsOf(*rig).Add(library->Inputs());
    plan.jobs.push_back({source, inputs, [=](Workbench& bench) {
                           const auto bundle = bench.cache.Fetch(inputs, [&]() -> std::optional<std::string> {
                             const std::vector<PackagedFile> files = MakeFiles(*rig, *library, bench.diagnostics);
                             if (bench.diagnostics.HasErrors()) return std::nullopt;
                             return Bundle(files);
                           });
                           if (bundle) Unbundle(*bundle, bench);
                         }});
  }
}

Fingerprint InputsOf(const Rig& rig) {
  Fingerprint inputs = Fingerprint().Add(kEdition).Add(rig.name);
  for (const fs::path& file : rig.sources) inputs.AddFile(file);
  return inputs;
}

fs::path RigFile(const fs::path& content, std::string_view name) {
  const std::string file = std::string(name) + ".rig";
  for (const fs::path& source : ListFiles(content / "cast", ".rig")) {
    if (source.filename() == file) return source;
  }
  return content / "cast" / file;
}

}  // namespace Pack
