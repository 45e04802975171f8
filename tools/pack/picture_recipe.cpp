#include "pack/picture_recipe.h"

#include <map>
#include <vector>

#include "pack/checks/declared_check.h"
#include "pack/declared_xml.h"
#include "pack/files.h"
#include "pack/image.h"
#include "pack/picture_slots.h"
#include "pack/recipe.h"
#include "pack/rig/cameo.h"
#include "pack/svg_library.h"
#include "pack/svg_rules.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPicture = "picture";
constexpr const char* kSheetExtension = ".sheet.svg";

// What the build holds a picture to once it is drawn.
const DeclaredCheck kShowing{"pictures that show",
                             "every packed picture, drawn from an SVG source or from a rig, has a pixel that is not "
                             "transparent"};
const DeclaredCheck kOnCanvas{"drawings on their canvas",
                              "every drawing of a picture has some of its ink on the picture's canvas; one wholly "
                              "beside it is reported at its element"};

/// The name of the file of a picture or a variant on a sheet, from its data-file or else its id; empty for another
/// element, or for one without a name.
std::string SheetEntryName(const XmlNode& entry) {
  if (entry.name != "svg" && entry.name != "variant") return {};
  const bool hasPath = entry.name == "svg" && entry.Find(kSvgDataFile.attribute);
  return std::string(entry.Get(hasPath ? kSvgDataFile.attribute : "id"));
}

/// Draws the pictures of one source file.
struct Painter {
  const SvgLibrary& library;
  const SvgFile& file;
  Workbench& bench;

  /// `entry` is the <svg> or <variant> that names the picture.
  void Paint(const XmlNode& entry, const XmlNode& picture, std::string_view recolouring, const fs::path& output) const {
    RequireSlotSize(entry, picture, output.generic_string());
    std::vector<DrawnElement> drawn;
    const std::optional<std::string> svg = library.Flatten(file, picture, recolouring, bench.diagnostics, &drawn);
    const auto require = [&](const Image& image) { return RequireShown(*svg, image, drawn, file.PlaceOf(entry)); };
    std::optional<std::string> png = svg ? RenderPng(*svg, file.PlaceOf(picture), bench, require) : std::nullopt;
    if (png) bench.Output(output.generic_string(), std::move(*png));
  }

  /// The picture must show something, and each drawing in it must fall on it, at least in part: one that lies wholly
  /// beside the canvas is a mistake of its placing, such as a transform of a sheet's coordinates, even when the rest
  /// shows. What lies inside a drawing that is beside the canvas is not reported again.
  bool RequireShown(const std::string& svg, const Image& image, const std::vector<DrawnElement>& drawn,
                    const Place& picture) const {
    bool holds = true;
    const SvgInk ink(svg);
    // Only what lies across the edge of the canvas may hold a drawing that lies beside it.
    const SvgInk::Ink whole = drawn.empty() ? SvgInk::Ink::None : ink.Of("");
    const size_t measured = whole == SvgInk::Ink::Across || whole == SvgInk::Ink::Beside ? drawn.size() : 0;
    for (size_t index = 0; index < measured;) {
      const SvgInk::Ink lies = ink.Of("shown-" + std::to_string(index));
      if (lies == SvgInk::Ink::Beside) {
        bench.diagnostics.Error(drawn[index].place, "this is drawn wholly beside the picture's canvas of " +
                                                        std::to_string(image.Width()) + "x" +
                                                        std::to_string(image.Height()) + " px");
        holds = false;
      }
      index = lies == SvgInk::Ink::Across ? index + 1 : drawn[index].end;
    }
    if (!image.ShowsAnything()) {
      bench.diagnostics.Error(picture, "the picture shows nothing: every pixel of it is transparent");
      holds = false;
    }
    return holds;
  }

  void RequireSlotSize(const XmlNode& entry, const XmlNode& picture, std::string_view output) const {
    const DeclaredXml source(kPicture, file.PlaceOf(picture).file, bench.diagnostics);
    const std::optional<double> width = source.Number(picture, kSvgWidth);
    const std::optional<double> height = source.Number(picture, kSvgHeight);
    if (!picture.Find(kSvgWidth.attribute) || !picture.Find(kSvgHeight.attribute)) {
      bench.diagnostics.Error(file.PlaceOf(picture), "a picture needs a width and a height, in pixels");
    } else if (const auto mistake = width && height ? SlotSizeMistake(output, *width, *height) : std::nullopt) {
      bench.diagnostics.Error(file.PlaceOf(entry), *mistake);
    }
  }

  void PaintSheet(const fs::path& folder) const {
    const DeclaredXml sheet(kPicture, file.PlaceOf(file.Root()).file, bench.diagnostics);
    for (const XmlNode& entry : file.Root().children) {
      const bool isVariant = entry.name == "variant";
      if (!isVariant && entry.name != "svg") continue;

      const std::string name = SheetEntryName(entry);
      const std::optional<std::string_view> of = isVariant ? sheet.Require(entry, kVariantOf) : std::nullopt;
      const XmlNode* picture = isVariant ? (of ? file.Find(*of) : nullptr) : &entry;
      if (name.empty()) {
        bench.diagnostics.Error(file.PlaceOf(entry), "a picture on a sheet needs an id, which names its file");
      } else if (isVariant && !of) {
        continue;
      } else if (!picture || picture->name != "svg") {
        bench.diagnostics.Error({file.PlaceOf(entry).file, entry.LineOf(kVariantOf.attribute)},
                                "this sheet has no picture " + Quoted(entry.Get(kVariantOf.attribute)));
      } else {
        Paint(entry, *picture, isVariant ? entry.Get("style") : "", (folder / (name + ".png")).lexically_normal());
      }
    }
  }
};

/// Two sources that make one picture are reported at both, since either may be the mistake.
void RequireOneSourceEach(const fs::path& folder, const std::vector<fs::path>& sources, Diagnostics& diagnostics) {
  std::map<std::string, Place> made;
  for (const auto& [name, place] : PicturesOfSources(folder, sources)) {
    const auto [first, isNew] = made.emplace(name, place);
    if (isNew) continue;
    diagnostics.Error(place, Quoted(name) + " is made at " + first->second.ToString() + " too");
    diagnostics.Error(first->second, Quoted(name) + " is made at " + place.ToString() + " too");
  }
}

void PaintFile(const fs::path& content, const SvgLibrary& library, const fs::path& source, fs::path relative,
               Workbench& bench) {
  std::optional<XmlNode> root = XmlNode::Load(source, bench.diagnostics);
  if (!root) return;
  Cast::PaintCameos(content, library, source, *root, bench.diagnostics);
  const SvgFile file(source, std::move(*root), bench.diagnostics);
  const Painter painter{library, file, bench};
  if (source.native().ends_with(kSheetExtension)) {
    painter.PaintSheet(relative.parent_path());
  } else {
    painter.Paint(file.Root(), file.Root(), {}, relative.replace_extension(".png"));
  }
}

}  // namespace

std::vector<std::pair<std::string, Place>> PicturesOfSources(const fs::path& folder,
                                                             const std::vector<fs::path>& sources) {
  std::vector<std::pair<std::string, Place>> pictures;
  const auto note = [&](const fs::path& picture, const Place& place) {
    pictures.emplace_back(picture.lexically_normal().generic_string(), place);
  };
  for (const fs::path& source : sources) {
    const fs::path relative = source.lexically_relative(folder);
    if (!source.native().ends_with(kSheetExtension)) {
      note(fs::path(relative).replace_extension(".png"), {source});
      continue;
    }
    Diagnostics ignored;  // The file's own job reports what is wrong with it.
    const std::optional<XmlNode> root = XmlNode::Load(source, ignored);
    for (const XmlNode& entry : root ? root->children : std::vector<XmlNode>()) {
      const std::string name = SheetEntryName(entry);
      if (!name.empty()) note(relative.parent_path() / (name + ".png"), {source, entry.line});
    }
  }
  return pictures;
}

std::vector<std::pair<std::string, Place>> PicturesOfContent(const fs::path& content) {
  const fs::path folder = content / "pictures";
  return PicturesOfSources(folder, ListFiles(folder, ".svg"));
}

void PlanPictures(Plan& plan) {
  const fs::path folder = plan.content / "pictures";
  const std::shared_ptr<const SvgLibrary> library = SvgLibrary::Load(plan.content, plan.diagnostics);
  const std::vector<fs::path> sources = ListFiles(folder, ".svg");
  RequireOneSourceEach(folder, sources, plan.diagnostics);
  for (const fs::path& source : sources) {
    Fingerprint inputs = Fingerprint().Add(library->Inputs()).AddFile(source);
    Cast::AddCameoInputs(plan.content, source, inputs);
    plan.jobs.push_back({source, inputs, [=, content = plan.content](Workbench& bench) {
                           PaintFile(content, *library, source, source.lexically_relative(folder), bench);
                         }});
  }
}

}  // namespace Pack
