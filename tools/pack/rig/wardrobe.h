#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pack/image.h"
#include "pack/rig/rig.h"
#include "pack/svg_library.h"

namespace Pack::Cast {

/// A part as pixels, and the box about its joint that they fill.
struct PartPicture {
  Image image;
  Box box;
};

/// The parts of a rig: the elements of its art files, known by their ids. Each is rasterised once for each colouring
/// and density that is asked for.
class Wardrobe {
 public:
  Wardrobe(const Rig& rig, const SvgLibrary& library, Diagnostics& diagnostics);

  /// The id of what a bone shows: for a swap, PART-SWAP or else SWAP. Empty when it shows nothing, as a bone does at
  /// rest whose part the rig goes without, since not every animal has ears or a tail: the rig's `without` line says
  /// so, which the build holds to the art before drawing. A swap that the art lacks is reported at `swapPlace`, and one
  /// that the look wears at the look's line.
  std::string Choose(const Look& look, const std::string& part, const std::string& swap, const Place& swapPlace);

  /// Null when the part cannot be drawn or is blank. `density` is in pixels per unit.
  const PartPicture* Picture(const Look& look, const std::string& id, double density, bool far);

  /// A colour of the look or the palette, as 0xRRGGBB.
  std::uint32_t Colour(const Look& look, const std::string& name);

 private:
  const SvgFile* FileOf(const std::string& id) const;
  std::optional<std::string> Document(const Look& look, const SvgFile& file, XmlNode content, const Box& view,
                                      double density);
  std::unique_ptr<PartPicture> Rasterise(const Look& look, const std::string& id, double density, bool far);

  const SvgLibrary& m_library;
  Diagnostics& m_diagnostics;
  Place m_rigPlace;
  std::vector<std::unique_ptr<SvgFile>> m_files;
  std::map<std::string, std::unique_ptr<PartPicture>> m_pictures;
  std::map<std::string, std::uint32_t> m_colours;
};

/// Requires every colour that the rig names to be the palette's or the rig's own; false after a mistake.
bool RequireColours(const Rig& rig, const SvgLibrary& library, Diagnostics& diagnostics);

/// How much of the ink's colour is laid over the limbs on the far side.
constexpr double kFarDarkness = 0.16;

}  // namespace Pack::Cast
