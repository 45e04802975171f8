/*
 * Finds the cast references in a picture and replaces them with painted pixels. Planning searches
 * the raw text, so a job's inputs can cover the mentioned rigs without parsing the picture;
 * painting walks the parsed tree and rewrites each matching href as a PNG data URL. Both divide a
 * reference alike: the scheme, the rig's name, then the words of a still.
 */
#include "pack/rig/cameo.h"

#include <glib.h>

#include <algorithm>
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
  // With no blank or quote the search gives npos and the whole text is the name; "pumo zoom=2.4
  // cheer" gives "pumo".
  return reference.substr(0, reference.find_first_of(" \t\n\"'"));
}

std::string DataUrl(const std::string& png) {
  const g_autofree gchar* text = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
  return std::string("data:image/png;base64,") + text;
}

}  // namespace

std::vector<CameoReference> CameosIn(const fs::path& picture) {
  const std::string text = ReadFile(picture).value_or("");
  std::vector<CameoReference> cameos;
  for (size_t at = text.find(kScheme); at != text.npos; at = text.find(kScheme, at + 1)) {
    // The reference ends with the quote that opens it.
    const char quote = at > 0 && text[at - 1] == '\'' ? '\'' : '"';
    const size_t start = at + kScheme.size();
    // If the closing quote is missing, npos minus `start` is still a huge count, which substr cuts
    // at the end of the text.
    const std::string_view reference = std::string_view(text).substr(start, text.find(quote, start) - start);
    const std::string_view name = RigName(reference);
    const int line =
        1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    cameos.push_back({std::string(name), std::string(reference.substr(name.size())), {picture, line}});
  }
  return cameos;
}

void AddCameoInputs(const fs::path& content, const fs::path& picture, Fingerprint& inputs) {
  // A set adds a rig once however often it is mentioned, and in sorted order, so moving references
  // around does not reorder the inputs.
  std::set<std::string> names;
  for (const CameoReference& cameo : CameosIn(picture)) names.insert(cameo.rig);
  for (const std::string& name : names) {
    Diagnostics reportedWhenPainted;
    if (const std::optional<Rig> rig = ReadRig(RigFile(content, name), reportedWhenPainted)) inputs.Add(InputsOf(*rig));
  }
}

void PaintCameos(const fs::path& content, const SvgLibrary& library, const fs::path& file, XmlNode& node,
                 Diagnostics& diagnostics) {
  for (XmlNode& child : node.children) PaintCameos(content, library, file, child, diagnostics);
  for (auto& [attribute, value, line] : node.attributes) {
    if (attribute != "href" || !value.starts_with(kScheme)) continue;
    // The reference is swapped for an empty data URL before anything can fail, so an early return
    // leaves no "cast:" link in the tree.
    const std::string reference = std::exchange(value, "data:,").substr(kScheme.size());
    const std::string_view name = RigName(reference);
    const Place place{file, node.line};
    const fs::path source = RigFile(content, name);
    if (!fs::exists(source)) return diagnostics.Error(place, "the cast has no " + Quoted(name));

    const std::optional<Rig> rig = ReadRig(source, diagnostics);
    // The element's own size is joined into one word, as "400x400", so that one declaration checks
    // both sides.
    const Point size = Word(std::string(node.Get("width")) + "x" + std::string(node.Get("height")), place, diagnostics)
                           .Extent(kCameoSize);
    const auto still = rig ? ReadStill(*rig, size, reference.substr(name.size()), place, diagnostics) : std::nullopt;
    if (!still || !RequireColours(*rig, library, diagnostics)) return;
    Wardrobe wardrobe(*rig, library, diagnostics);
    value = DataUrl(PaintStill(*rig, *still, wardrobe).ToPng());
  }
}

}  // namespace Pack::Cast
