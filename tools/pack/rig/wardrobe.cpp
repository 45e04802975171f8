/*
 * Finds the art for each part of a rig and paints it in the colours of a look. Choose settles
 * which element a bone shows, and its id, unless empty, goes to Picture, which rasterises that
 * element on first request and keeps the result. Both pictures and single colours are drawn
 * through Document, which wraps an element in an SVG of the wanted view and density and has the
 * library flatten it with the look's colours. Mistakes go to the shared diagnostics, and the
 * caller gets an empty or null result, or 0 for a colour.
 */
#include "pack/rig/wardrobe.h"

#include <librsvg/rsvg.h>

#include "pack/rig/cel_art.h"
#include "pack/rig/pen.h"

namespace Pack::Cast {
namespace {

constexpr Box kUnitBox{0, 0, 1, 1};
/// Keeps a clear rim, so that a turned part has smooth edges.
constexpr double kMargin = 2;

/// The box that a document paints, whatever its view.
Box InkedBox(const std::string& svg) {
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr), g_object_unref);
  // Matches the probe's own size of 1 by 1, so the ink comes back in the units of the art, without
  // scaling.
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  // A document that cannot be read or measured counts as blank, which Rasterise answers with null.
  if (!handle || !rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, nullptr))
    return {};
  return {ink.x, ink.y, ink.x + ink.width, ink.y + ink.height};
}

}  // namespace

bool RequireColours(const Rig& rig, const SvgLibrary& library, Diagnostics& diagnostics) {
  // A palette that cannot be read to its end lacks colours that it sets.
  if (!library.RequireReadablePalette(diagnostics)) return false;
  bool allKnown = true;
  for (const ColourUse& use : rig.colourUses) {
    const auto names = [&](const Look& look) { return look.colours.contains(use.colour); };
    // One look that sets the colour is enough. The loop goes on after a mistake, so that a single
    // run reports all unknown colours.
    if (library.InPalette("--" + use.colour) || std::any_of(rig.looks.begin(), rig.looks.end(), names)) continue;
    diagnostics.Error(use.place, Quoted(use.colour) + " is no colour of the palette or of the rig");
    allKnown = false;
  }
  return allKnown;
}

Wardrobe::Wardrobe(const Rig& rig, const SvgLibrary& library, Diagnostics& diagnostics)
    : m_library(library), m_diagnostics(diagnostics), m_rigPlace{rig.sources.front()} {
  // Goes backwards because FileOf takes the first file that has an id: an element in a later art
  // file thus replaces its namesake in an earlier one. A file that fails to load is left out.
  for (auto file = rig.art.rbegin(); file != rig.art.rend(); ++file) {
    if (const std::optional<XmlNode> root = XmlNode::Load(*file, diagnostics)) {
      m_files.push_back(std::make_unique<SvgFile>(
          *file, ExpandCelArt(*root, *file, LineWeightAt(rig.scale), diagnostics), diagnostics));
    }
  }
}

std::string Wardrobe::Choose(const Look& look, const std::string& part, const std::string& swap,
                             const Place& swapPlace) {
  const auto worn = look.parts.find(part);
  // A swap asked for by the caller wins over what the look wears.
  const bool isWorn = swap.empty() && worn != look.parts.end();
  const std::string& choice = isWorn ? worn->second : swap;
  // Without a choice the bone shows the part itself, if the art has it; kNoPart hides it even
  // then.
  if (choice.empty() || choice == kNoPart) return choice.empty() && FileOf(part) ? part : "";
  // The part's own version comes first: for the part "hand" and the choice "fist", "hand-fist" is
  // tried before "fist".
  for (const std::string& id : {part + "-" + choice, choice}) {
    if (FileOf(id)) return id;
  }
  const Place& written = isWorn ? look.place : swapPlace;
  m_diagnostics.Error(written.file.empty() ? m_rigPlace : written,
                      "the art has neither " + Quoted(part + "-" + choice) + " nor " + Quoted(choice));
  return {};
}

const PartPicture* Wardrobe::Picture(const Look& look, const std::string& id, double density, bool far) {
  // The key holds all that changes the pixels, as in "red/far/hand/2.000000". A null result is
  // kept too, so a part that fails is neither drawn nor reported again. Later entries do not move
  // the pictures, so the returned pointers stay valid as long as the wardrobe.
  const auto [entry, isNew] =
      m_pictures.try_emplace(look.name + (far ? "/far/" : "/") + id + "/" + std::to_string(density));
  if (isNew) entry->second = Rasterise(look, id, density, far);
  return entry->second.get();
}

std::uint32_t Wardrobe::Colour(const Look& look, const std::string& name) {
  const auto [entry, isNew] = m_colours.try_emplace(look.name + "/" + name);
  if (isNew) {
    // Paints one pixel and reads it back, so that a colour resolves just as it does within a part.
    // The empty file is there because Document needs one to work from. If the drawing fails, the
    // entry keeps its initial 0, which is black.
    const SvgFile rigItself(m_rigPlace.file, {"svg"}, m_diagnostics);
    const XmlNode swatch{"rect", {{"width", "1"}, {"height", "1"}, {"fill", "var(--" + name + ")"}}};
    const std::optional<std::string> svg = Document(look, rigItself, swatch, kUnitBox, 1);
    if (const auto image = svg ? Image::FromSvg(*svg, m_rigPlace, m_diagnostics) : std::nullopt) {
      entry->second = image->Pixel(0, 0);
    }
  }
  return entry->second;
}

const SvgFile* Wardrobe::FileOf(const std::string& id) const {
  for (const std::unique_ptr<SvgFile>& file : m_files) {
    if (file->Find(id)) return file.get();
  }
  return nullptr;
}

std::optional<std::string> Wardrobe::Document(const Look& look, const SvgFile& file, XmlNode content, const Box& view,
                                              double density) {
  const auto text = [](double number) { return std::to_string(number); };
  // One unit of the view spans `density` pixels: a view 10 wide at density 2 gives 20 pixels. The
  // overflow must stay visible, since the probe in Rasterise looks through a unit box at art that
  // reaches beyond it.
  const XmlNode picture{
      "svg",
      {{"width", text(view.Width() * density)},
       {"height", text(view.Height() * density)},
       {"viewBox", text(view.left) + " " + text(view.top) + " " + text(view.Width()) + " " + text(view.Height())},
       {"overflow", "visible"},
       {"stroke-linecap", "round"},
       {"stroke-linejoin", "round"}},
      {std::move(content)}};
  std::string colours;
  for (const auto& [name, colour] : look.colours) colours += ColourAlias(name, colour);
  return m_library.Flatten(file, picture, colours, m_diagnostics);
}

std::unique_ptr<PartPicture> Wardrobe::Rasterise(const Look& look, const std::string& id, double density, bool far) {
  // The id must be one that the art has, as a non-empty one from Choose is; there is no check for
  // a missing file here.
  const SvgFile& file = *FileOf(id);
  const XmlNode use{"use", {{"href", "#" + id}}};
  const std::optional<std::string> probe = Document(look, file, use, kUnitBox, 1);
  const Box inked = probe ? InkedBox(*probe) : Box{};
  if (inked.IsEmpty()) return nullptr;

  // The first pass only measured the ink; the second paints just that area. Ink from 3 to 10 gives
  // a box from 1 to 12, so 22 pixels at density 2. The box stays in units about the joint and goes
  // along with the image, so that the part can be placed.
  const Box box =
      Box{inked.left - kMargin, inked.top - kMargin, inked.right + kMargin, inked.bottom + kMargin}.RoundedOut();
  const std::optional<std::string> svg = Document(look, file, use, box, density);
  std::optional<Image> image = Image::FromSvg(*svg, file.PlaceOf(*file.Find(id)), m_diagnostics);
  if (!image) return nullptr;
  if (far) Pen(*image).Tint(Colour(look, "ink"), kFarDarkness);
  return std::make_unique<PartPicture>(PartPicture{std::move(*image), box});
}

}  // namespace Pack::Cast
