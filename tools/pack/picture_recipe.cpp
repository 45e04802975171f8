#include "pack/picture_recipe.h"

#include <cstdlib>

#include "pack/files.h"
#include "pack/image.h"
#include "pack/picture_slots.h"
#include "pack/recipe.h"
#include "pack/rig/cameo.h"
#include "pack/svg_library.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

/// Draws the pictures of one source file.
struct Painter {
  const SvgLibrary& library;
  const SvgFile& file;
  Workbench& bench;

  /// `entry` is the <svg> or <variant> that names the picture.
  void Paint(const XmlNode& entry, const XmlNode& picture, std::string_view recolouring, const fs::path& output) const {
    RequireSlotSize(entry, picture, output.generic_string());
    const std::optional<std::string> svg = library.Flatten(file, picture, recolouring, bench.diagnostics);
    std::optional<std::string> png = svg ? RenderPng(*svg, file.PlaceOf(picture), bench) : std::nullopt;
    if (png) bench.Output(output.generic_string(), std::move(*png));
  }

  void RequireSlotSize(const XmlNode& entry, const XmlNode& picture, std::string_view output) const {
    const auto side = [&](std::string_view attribute) {
      return std::atof(std::string(picture.Get(attribute)).c_str());
    };
    if (const auto mistake = SlotSizeMistake(output, side("width"), side("height")))
      bench.diagnostics.Error(file.PlaceOf(entry), *mistake);
  }

  void PaintSheet(const fs::path& folder) const {
    for (const XmlNode& entry : file.Root().children) {
      const bool isVariant = entry.name == "variant";
      if (!isVariant && entry.name != "svg") continue;

      const std::string name(entry.Get(entry.Find("data-file") ? "data-file" : "id"));
      const XmlNode* picture = isVariant ? file.Find(entry.Get("of")) : &entry;
      if (name.empty()) {
        bench.diagnostics.Error(file.PlaceOf(entry), "a picture on a sheet needs an id, which names its file");
      } else if (!picture || picture->name != "svg") {
        bench.diagnostics.Error(file.PlaceOf(entry), "this sheet has no picture " + Quoted(entry.Get("of")));
      } else {
        Paint(entry, *picture, isVariant ? entry.Get("style") : "", (folder / (name + ".png")).lexically_normal());
      }
    }
  }
};

void PaintFile(const fs::path& content, const SvgLibrary& library, const fs::path& source, fs::path relative,
               Workbench& bench) {
  std::optional<XmlNode> root = XmlNode::Load(source, bench.diagnostics);
  if (!root) return;
  Cast::PaintCameos(content, library, source, *root, bench.diagnostics);
  const SvgFile file(source, std::move(*root), bench.diagnostics);
  const Painter painter{library, file, bench};
  if (source.native().ends_with(".sheet.svg")) {
    painter.PaintSheet(relative.parent_path());
  } else {
    painter.Paint(file.Root(), file.Root(), {}, relative.replace_extension(".png"));
  }
}

}  // namespace

void PlanPictures(Plan& plan) {
  const fs::path folder = plan.content / "pictures";
  const std::shared_ptr<const SvgLibrary> library = SvgLibrary::Load(plan.content, plan.diagnostics);
  for (const fs::path& source : ListFiles(folder, ".svg")) {
    Fingerprint inputs = Fingerprint().Add(library->Inputs()).AddFile(source);
    Cast::AddCameoInputs(plan.content, source, inputs);
    plan.jobs.push_back({source, inputs, [=, content = plan.content](Workbench& bench) {
                           PaintFile(content, *library, source, source.lexically_relative(folder), bench);
                         }});
  }
}

}  // namespace Pack
