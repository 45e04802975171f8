#pragma once

#include <filesystem>
#include <string_view>

namespace Pack {

class Diagnostics;

/// Whether a source is XML by its name: .xml, .tmx, .tsx or .svg.
bool IsXmlSource(const std::filesystem::path& file);

/// Holds a source of the content to the form of its kind of file, since the game's readers forgive much of what breaks
/// it and then show something else: an entity that XML lacks stays in the text as it is written, and a byte that is
/// not UTF-8 shows as a box. Every source is UTF-8 throughout, and an XML one is well formed XML 1.0, as a conforming
/// parser reads it: entities, comments, names, characters and the nesting of elements. Each mistake is reported at
/// its line: the first byte that is not UTF-8, or else the first place where the XML breaks.
void CheckForm(const std::filesystem::path& file, std::string_view bytes, Diagnostics& diagnostics);

}  // namespace Pack
