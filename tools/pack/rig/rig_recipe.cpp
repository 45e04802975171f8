#include "pack/rig/rig_recipe.h"

#include <set>
#include <sstream>

#include "pack/files.h"
#include "pack/property_xml.h"
#include "pack/recipe.h"
#include "pack/rig/art_parts.h"
#include "pack/rig/painter.h"
#include "pack/rig/sprite_definition.h"
#include "pack/rig/sprite_rules.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;
using namespace Cast;

/// Part of every fingerprint: raise it when the same rig would be drawn or defined differently.
constexpr const char* kEdition = "rig 5";

/// All that is costly to make of a rig.
struct Paintings {
  /// For each picture of the storyboard.
  std::vector<Point> feet;
  std::vector<PackagedFile> files;
};

/// The cache keeps a rig's hundreds of small files as one.
std::string Bundle(const Paintings& paintings) {
  std::ostringstream bundle;
  bundle << paintings.feet.size() << ' ';
  for (const Point feet : paintings.feet) bundle << feet.x << ' ' << feet.y << ' ';
  for (const PackagedFile& file : paintings.files) bundle << file.path << ' ' << file.bytes.size() << ' ' << file.bytes;
  return bundle.str();
}

Paintings Unbundle(const std::string& bytes) {
  std::istringstream bundle(bytes);
  Paintings paintings;
  size_t count = 0;
  bundle >> count;
  for (Point feet; count > 0 && bundle >> feet.x >> feet.y; --count) paintings.feet.push_back(feet);
  for (PackagedFile file; bundle >> file.path >> count && count < bytes.size();) {
    file.bytes.resize(count);
    if (bundle.ignore().read(file.bytes.data(), static_cast<std::streamsize>(count))) paintings.files.push_back(file);
  }
  return paintings;
}

/// The line of the animation that first shows a picture, as "walk" for walk_02; the rig's file if none is found.
Place PlaceOf(const Rig& rig, const Picture& picture) {
  const std::string animation = picture.name.substr(0, picture.name.rfind('_'));
  for (const Animation& each : rig.animations) {
    if (each.name == animation) return each.place;
  }
  return {rig.sources.front()};
}

Paintings Paint(const Rig& rig, const Storyboard& storyboard, const SvgLibrary& library, Diagnostics& diagnostics) {
  // A packed picture must show something: a blank one is a pose or a still that draws its parts off its frame.
  const auto requireShown = [&](const Image& image, const Place& place, const std::string& path) {
    if (!image.ShowsAnything())
      diagnostics.Error(place, "the picture " + Quoted(path) + " shows nothing: every pixel of it is transparent");
  };
  Paintings paintings;
  Wardrobe wardrobe(rig, library, diagnostics);
  for (const Still& still : rig.stills) {
    const Image image = PaintStill(rig, still, wardrobe);
    requireShown(image, still.place.file.empty() ? Place{rig.sources.front()} : still.place, still.path);
    paintings.files.push_back({still.path, image.ToPng()});
  }
  for (const Picture& picture : storyboard.pictures) {
    const Portrayal portrayal = Portray(rig, picture.figure, wardrobe);
    paintings.feet.push_back(portrayal.feet);
    for (size_t look = 0; look < rig.looks.size(); ++look) {
      const std::string path = PicturePath(rig, picture, rig.looks[look]);
      requireShown(portrayal.looks[look], PlaceOf(rig, picture), path);
      paintings.files.push_back({path, portrayal.looks[look].ToPng()});
    }
  }
  return paintings;
}

void PackRig(const Rig& rig, const SvgLibrary& library, const Fingerprint& inputs, Workbench& bench) {
  const Storyboard storyboard = MakeStoryboard(rig);
  CheckSpriteRules(rig, storyboard, bench.diagnostics);
  // Each picture would report an unknown colour again, at the drawing.
  if (!RequireColours(rig, library, bench.diagnostics)) return;
  // Drawing checks the art as it goes, so the drawings are kept under the code that drew them too.
  const Fingerprint key = Fingerprint(inputs).AddStepCode();
  const std::optional<std::string> bundle = bench.cache.Fetch(key, [&]() -> std::optional<std::string> {
    const Paintings paintings = Paint(rig, storyboard, library, bench.diagnostics);
    if (bench.diagnostics.HasErrors()) return std::nullopt;
    return Bundle(paintings);
  });
  if (!bundle) return;

  Paintings paintings = Unbundle(*bundle);
  if (paintings.feet.size() != storyboard.pictures.size() ||
      paintings.files.size() != rig.stills.size() + storyboard.pictures.size() * rig.looks.size()) {
    return bench.diagnostics.Error({rig.sources.front()},
                                   "the cache holds a damaged copy of this rig: delete the cache");
  }
  bench.outputs = std::move(paintings.files);
  bench.Output(DefinitionPath(rig), ToScrambledBin(*DefineSprite(rig, storyboard, paintings.feet)));
}

/// The game loads the definitions that its two lists name.
void PlanList(Plan& plan, const std::string& list, const std::vector<std::string>& rigs) {
  Fingerprint inputs = Fingerprint().Add(kEdition).Add(list);
  for (const std::string& rig : rigs) inputs.Add(rig);
  plan.jobs.push_back({plan.content / "cast", inputs, [=](Workbench& bench) {
                         tObjectList definitions;
                         definitions.ListName = list;
                         for (const std::string& rig : rigs) definitions.ObjList.Add(rig, rig + ".xml");
                         bench.Output("data_ntp/data_" + list + ".bin", ToScrambledBin(definitions));
                       }});
}

/// The line of the rig's own file that brings in what is written at `place`: that line, or the `include` that reads
/// the file that holds it.
Place BroughtAt(const Rig& rig, Place place) {
  for (auto include = rig.includedAt.find(place.file); include != rig.includedAt.end();
       include = rig.includedAt.find(place.file)) {
    place = include->second;
  }
  return place;
}

/// Two rigs that make the same picture would each overwrite the other's, so both lines are reported; but where one
/// rig includes the other, only the `include`, once.
void RequireOwnStills(const std::vector<std::shared_ptr<const Rig>>& rigs, Diagnostics& diagnostics) {
  std::map<std::string, const Rig*> makers;
  std::map<std::string, const Still*> firsts;
  std::set<std::string> reportedIncludes;
  for (const std::shared_ptr<const Rig>& rig : rigs) {
    for (const Still& still : rig->stills) {
      const auto [maker, isFirst] = makers.emplace(still.path, rig.get());
      if (isFirst) {
        firsts.emplace(still.path, &still);
        continue;
      }
      const Rig& other = *maker->second;
      if (&other == rig.get()) continue;
      const std::string both = Quoted(still.path) + " is made by both " + other.name + " and " + rig->name;
      const Still& first = *firsts.at(still.path);
      const Place firstAt = BroughtAt(other, first.place);
      const Place secondAt = BroughtAt(*rig, still.place);
      const bool includesOther = still.place.file == other.sources.front();
      if (includesOther || first.place.file == rig->sources.front()) {
        const Place& include = includesOther ? secondAt : firstAt;
        if (reportedIncludes.insert(include.ToString()).second)
          diagnostics.Error(include, both + ": this include of another rig makes its stills a second time");
        continue;
      }
      diagnostics.Error(firstAt, both);
      diagnostics.Error(secondAt, both);
    }
  }
}

}  // namespace

void PlanRigs(Plan& plan) {
  const std::shared_ptr<const SvgLibrary> library = SvgLibrary::Load(plan.content, plan.diagnostics);
  std::map<std::string, std::vector<std::string>> lists;
  std::vector<std::shared_ptr<const Rig>> rigs;
  for (const fs::path& source : ListFiles(plan.content / "cast", ".rig")) {
    std::optional<Rig> read = ReadRig(source, plan.diagnostics);
    if (!read) continue;
    const auto rig = rigs.emplace_back(std::make_shared<const Rig>(std::move(*read)));
    const Fingerprint inputs = InputsOf(*rig).Add(library->Inputs());
    plan.jobs.push_back({source, inputs, [=](Workbench& bench) { PackRig(*rig, *library, inputs, bench); }});
    lists[rig->isObject ? "sprite_object" : "sprite_character"].push_back(rig->name);
  }
  for (const auto& [list, names] : lists) PlanList(plan, list, names);
  RequireOwnStills(rigs, plan.diagnostics);
  std::vector<CameoReference> cameos;
  for (const fs::path& picture : ListFiles(plan.content / "pictures", ".svg"))
    std::ranges::move(CameosIn(picture), std::back_inserter(cameos));
  RequireArtParts(rigs, cameos, plan.diagnostics);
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
