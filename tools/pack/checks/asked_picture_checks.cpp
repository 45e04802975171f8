// A picture that nothing asks for is packed for nothing, and most often it is one that was copied along with something
// else, such as a rig's `still` line for the slot machine in a copy of another monster's rig. The other checks note
// every packaged file that the game's readers, the tables' fields, the sprite definitions and the code ask for; this
// one, which runs after them, names each picture that none of them asked for, at the line that makes it.

#include <cctype>
#include <deque>
#include <map>
#include <regex>

#include "framework/io/fixed_file.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/checks/declared_check.h"
#include "pack/files.h"
#include "pack/picture_recipe.h"
#include "pack/rig/rig.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

const DeclaredCheck kAskedFor{
    "pictures that something asks for",
    "every packed picture is asked for by a field of a table or of a sprite definition, a layout, a tile set, an "
    "effect or the code, or by a character that wears its look; one that nothing asks for is reported at the line "
    "that makes it"};

constexpr const char* kAskers =
    "no field of a table or of a sprite definition, layout, tile set, effect or IO::FixedFile of the code asks for it";

bool IsPicture(std::string_view path) { return path.ends_with(".png") || path.ends_with(".jpg"); }

/// A look of a rig other than the plain one, which only a character who wears it shows.
struct Look {
  std::string rig;
  std::string name;
  Place place;
};

/// What makes each packaged picture, at the line that makes it, as far as the sources tell.
struct Makers {
  std::map<std::string, Place, std::less<>> pictures;
  /// The pictures that the rigs make in their looks.
  std::map<std::string, const Look*, std::less<>> looks;
  std::deque<Look> allLooks;
};

/// A rig's stills at their lines, and the pictures that its sprite definition names in each of its looks.
void NoteRig(const ContentView& content, const Cast::Rig& rig, const fs::path& source, Makers& makers) {
  for (const Cast::Still& still : rig.stills)
    makers.pictures.emplace(still.path, still.place.file.empty() ? Place{source} : still.place);
  const auto& sprites = content.Sprites(rig.isObject ? SpriteDataType::Object : SpriteDataType::Character);
  const auto sprite = sprites.find(rig.name);
  if (sprite == sprites.end()) return;
  for (const Cast::Look& look : rig.looks) {
    if (look.name.empty()) continue;
    const Look* kept = &makers.allLooks.emplace_back(Look{rig.name, look.name, look.place});
    for (const auto& [name, animation] : sprite->second->AnimInfo) {
      for (const SmartPtr<tFrameInfo>& frame : animation->FrameInfo) {
        if (frame->Frame == tFrameInfo::kNoImage) continue;
        makers.looks.emplace(SpritePicturePath(tObjectInfo::GetTypeImageName(frame->Frame, look.name).View()), kept);
      }
    }
  }
}

/// A file of pictures is written whole, so its <svg> is the line that makes its one picture.
Place LineOf(Place place) {
  Diagnostics reportedByTheBuild;
  if (const std::optional<XmlNode> root = place.line ? std::nullopt : XmlNode::Load(place.file, reportedByTheBuild))
    place.line = root->line;
  return place;
}

Makers MakersOf(const ContentView& content) {
  Makers makers;
  for (const auto& [path, place] : PicturesOfContent(content.ContentFolder()))
    makers.pictures.emplace(path, LineOf(place));
  for (const fs::path& source : ListFiles(content.ContentFolder() / "cast", ".rig")) {
    Diagnostics reportedByTheBuild;
    if (const std::optional<Cast::Rig> rig = Cast::ReadRig(source, reportedByTheBuild))
      NoteRig(content, *rig, source, makers);
  }
  return makers;
}

/// A family of pictures in the code whose pattern the picture fits, though it is none of the family: the code asks for
/// the names that it lists, and no other.
std::string FamilyHint(std::string_view picture) {
  for (const IO::FixedFile* file : IO::FixedFile::All()) {
    const std::string pattern = file->Name();
    if (file->GetKind() != IO::FixedFile::Picture || pattern.find('%') == pattern.npos) continue;
    std::string expression;
    for (size_t at = 0; at < pattern.size(); ++at) {
      if (pattern[at] == '%') {
        at = pattern.find_first_of("sd", at);
        if (at == pattern.npos) break;
        expression += pattern[at] == 's' ? "[^/]*" : "[0-9]+";
      } else {
        expression += std::isalnum(static_cast<unsigned char>(pattern[at])) ? "" : "\\";
        expression += pattern[at];
      }
    }
    if (std::regex_match(picture.begin(), picture.end(), std::regex(expression)))
      return "; the code asks for " + Quoted(pattern) + " only with the names that it lists, at " +
             CodePlace(file->NamedAt()).ToString();
  }
  return {};
}

}  // namespace

void CheckAskedPictures(const ContentView& content) {
  // A file that a reader refuses asks for nothing, so the pictures are judged once all the rest holds.
  if (content.Mistakes().HasErrors()) return;
  std::vector<std::string> unasked;
  for (const std::string& file : content.Files()) {
    if (IsPicture(file) && !content.AskedFor().contains(file)) unasked.push_back(file);
  }
  if (unasked.empty()) return;

  const Makers makers = MakersOf(content);
  std::map<const Look*, std::vector<std::string>> unworn;
  for (const std::string& picture : unasked) {
    if (const auto look = makers.looks.find(picture); look != makers.looks.end()) {
      unworn[look->second].push_back(picture);
      continue;
    }
    const auto maker = makers.pictures.find(picture);
    const Place place = maker == makers.pictures.end() ? Place{content.PackagedFolder() / picture} : maker->second;
    content.At(place).Require(false, "nothing shows " + Quoted(picture) + ": " + kAskers + FamilyHint(picture));
  }
  // A look is worn whole, so its pictures are reported once, at the look.
  for (const Look& look : makers.allLooks) {
    const auto found = unworn.find(&look);
    if (found == unworn.end()) continue;
    const std::vector<std::string>& pictures = found->second;
    content.At(look.place)
        .Require(false, "no character wears the look " + Quoted(look.name) + ", so nothing shows its " +
                            std::to_string(pictures.size()) + " pictures, such as " + Quoted(pictures.front()) +
                            ": a row of tables/char.xml with the SpriteName " + Quoted(look.rig) +
                            " and the CharType " + Quoted(look.name) + " would ask for them");
  }
}

}  // namespace Pack
