#include "pack/rig/cameo.h"

#include <glib.h>

#include <set>
#include <utility>

#include "pack/files.h"
#include "pack/rig/painter.h"
#include "pack/rig/rig_recipe.h"
#include "pack/rig/words.h"

namespace Pack::Cast {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kScheme = "cast:";
/// The size of the picture that a member of the cast is painted into.
const Engine::Declared kCameoSize{kRigFile, "cast: image", "width x height", Engine::WholeNumber(1, 4096, "pixels")};

/// The name at the start of what follows the scheme.
std::string_view RigName(std::string_view reference) {
  return reference.substr(0, reference.find_first_of(" \t\n\"'"));
}

std::string DataUrl(const std::string& png) {
  const g_autofree gchar* text = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
  return std::string("data:image/png;base64,") + text;
}

}  // namespace

void AddCameoInputs(const fs::path& content, const fs::path& picture, Fingerprint& inputs) {
  const std::string text = ReadFile(picture).value_or("");
  std::set<std::string_view> names;
  for (size_t at = text.find(kScheme); at != text.npos; at = text.find(kScheme, at + 1)) {
    names.insert(RigName(std::string_view(text).substr(at + kScheme.size())));
  }
  for (const std::string_view name : names) {
    Diagnostics reportedWhenPainted;
    if (const std::optional<Rig> rig = ReadRig(RigFile(content, name), reportedWhenPainted)) inputs.Add(InputsOf(*rig));
  }
}

void PaintCameos(const fs::path& content, const SvgLibrary& library, const fs::path& file, XmlNode& node,
                 Diagnostics& diagnostics) {
  for (XmlNode& child : node.children) PaintCameos(content, library, file, child, diagnostics);
  for (auto& [attribute, value, line] : node.attributes) {
    if (attribute != "href" || !value.starts_with(kScheme)) continue;
    const std::string reference = std::exchange(value, "data:,").substr(kScheme.size());
    const std::string_view name = RigName(reference);
    const Place place{file, node.line};
    const fs::path source = RigFile(content, name);
    if (!fs::exists(source)) return diagnostics.Error(place, "the cast has no " + Quoted(name));

    const std::optional<Rig> rig = ReadRig(source, diagnostics);
    const Point size = Word(std::string(node.Get("width")) + "x" + std::string(node.Get("height")), place, diagnostics)
                           .Extent(kCameoSize);
    const auto still = rig ? ReadStill(*rig, size, reference.substr(name.size()), place, diagnostics) : std::nullopt;
    if (!still || !RequireColours(*rig, library, diagnostics)) return;
    Wardrobe wardrobe(*rig, library, diagnostics);
    value = DataUrl(PaintStill(*rig, *still, wardrobe).ToPng());
  }
}

}  // namespace Pack::Cast
