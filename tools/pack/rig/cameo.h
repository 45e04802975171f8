#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/diagnostics.h"
#include "pack/fingerprint.h"
#include "pack/svg_library.h"

/// A cameo is a member of the cast in an ordinary picture:
/// `<image x="0" y="0" width="400" height="400" href="cast:pumo zoom=2.4 cheer"/>`.
namespace Pack::Cast {

/// A member of the cast as a picture names it: the rig, and the words after its name, as "scared eyes:dizzy".
struct CameoReference {
  std::string rig;
  std::string words;
  Place place;
};

/// Those of a picture's source.
std::vector<CameoReference> CameosIn(const std::filesystem::path& picture);

/// Adds the sources of the rigs that a picture's source mentions.
void AddCameoInputs(const std::filesystem::path& content, const std::filesystem::path& picture, Fingerprint& inputs);

/// Paints the cameos under `node`, an element of `file`, and puts their pixels in place of the references.
void PaintCameos(const std::filesystem::path& content, const SvgLibrary& library, const std::filesystem::path& file,
                 XmlNode& node, Diagnostics& diagnostics);

}  // namespace Pack::Cast
