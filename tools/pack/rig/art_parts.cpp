#include "pack/rig/art_parts.h"

#include <algorithm>
#include <map>
#include <set>

#include "pack/checks/declared_check.h"
#include "pack/checks/nearest_name.h"
#include "pack/xml_node.h"

namespace Pack::Cast {
namespace {

namespace fs = std::filesystem;

const DeclaredCheck kRestParts{"parts of the bones",
                               "every part that a bone draws at rest is in its rig's art, unless a line \"without\" "
                               "of the rig names it"};
const DeclaredCheck kDrawnParts{"parts that are drawn",
                                "every element of a rig's art with an id is drawn by a rig that reads it, unless its "
                                "file refers to it by href or url(#...)"};

constexpr std::string_view kReference = "url(#";

/// The parts of one file of art, and who reads and draws them.
struct ArtFile {
  bool readable = false;
  std::set<std::string, std::less<>> ids;
  /// The elements with an id that no element of the file refers to, in the order of the file.
  std::vector<WrittenName> parts;
  std::set<std::string, std::less<>> drawn;
  std::vector<const Rig*> readers;
};

void NoteReferences(std::string_view text, std::set<std::string, std::less<>>& referred) {
  for (size_t at = text.find(kReference); at != text.npos; at = text.find(kReference, at + 1)) {
    const size_t start = at + kReference.size();
    referred.emplace(text.substr(start, text.find(')', start) - start));
  }
}

void Index(const XmlNode& node, const fs::path& file, ArtFile& art, std::set<std::string, std::less<>>& referred) {
  // A style may refer to a gradient.
  if (node.IsText()) return NoteReferences(node.text, referred);
  for (const XmlNode::Attribute& attribute : node.attributes) {
    if (attribute.name == "id") {
      art.ids.insert(attribute.value);
      art.parts.push_back({attribute.value, {file, node.line}});
    } else if (attribute.name.ends_with("href") && attribute.value.starts_with('#')) {
      referred.insert(attribute.value.substr(1));
    }
    NoteReferences(attribute.value, referred);
  }
  for (const XmlNode& child : node.children) Index(child, file, art, referred);
}

ArtFile Load(const fs::path& file) {
  ArtFile art;
  Diagnostics reportedByTheRigsJob;
  const std::optional<XmlNode> root = XmlNode::Load(file, reportedByTheRigsJob);
  if (!root) return art;
  std::set<std::string, std::less<>> referred;
  Index(*root, file, art, referred);
  std::erase_if(art.parts, [&](const WrittenName& part) { return referred.contains(part.name); });
  art.readable = true;
  return art;
}

/// What one rig draws of its art, which it finds as the wardrobe does: a later file wins.
class RigParts {
 public:
  RigParts(const Rig& rig, std::map<fs::path, ArtFile>& files) : m_rig(rig) {
    for (const fs::path& file : rig.art) {
      ArtFile& art = files[file];
      m_art.push_back(&art);
      art.readers.push_back(&rig);
    }
  }

  /// The parts that its bones draw at rest, and those that it says it goes without.
  void RequireRestParts(Diagnostics& diagnostics) {
    const bool isKnown = std::ranges::all_of(m_art, [](const ArtFile* art) { return art->readable; });
    for (const Bone& bone : m_rig.bones) {
      if (bone.part.empty() || bone.part == kNoPart || Draw(bone.part, bone.place) || m_rig.without.contains(bone.part))
        continue;
      m_lacking.push_back({bone.part, bone.place});
      if (!isKnown) continue;
      diagnostics.Error(bone.place, "the bone " + bone.name + " draws " + Quoted(bone.part) + ", which the art of " +
                                        m_rig.name + " lacks; a rig that goes without it says \"without " + bone.part +
                                        "\"");
    }
    for (const auto& [part, place] : m_rig.without) {
      if (!isKnown) break;
      if (FileOf(part)) {
        diagnostics.Error(place, "the art of " + m_rig.name + " has " + Quoted(part) + ", which the rig goes without");
      } else if (std::ranges::none_of(m_rig.bones,
                                      [&wanted = part](const Bone& bone) { return bone.part == wanted; })) {
        diagnostics.Error(place, "no bone of " + m_rig.name + " draws " + Quoted(part) + " at rest");
      }
    }
  }

  /// The parts that its keys, looks, poses and stills swap in, and those of the pictures that show it.
  void DrawSwaps(const std::vector<CameoReference>& cameos) {
    for (const Look& look : m_rig.looks) {
      for (const auto& [part, choice] : look.parts) Swap(part, choice, look.place);
    }
    for (const Animation& animation : m_rig.animations) {
      for (const Key& key : animation.keys) DrawPose(key.pose);
    }
    for (const Still& still : m_rig.stills) DrawStill(still);
    // A pose is drawn by the keys and stills that name it, but a picture may name any.
    for (const auto& [name, line] : m_rig.poses) DrawStill(name, line.place);
    for (const CameoReference& cameo : cameos) {
      if (cameo.rig == m_rig.name) DrawStill(cameo.words, cameo.place);
    }
  }

  /// Every name that the rig asks for, and those of them that its art lacks.
  const std::vector<WrittenName>& Asked() const { return m_asked; }
  const std::vector<WrittenName>& Lacking() const { return m_lacking; }

 private:
  ArtFile* FileOf(std::string_view id) const {
    for (auto art = m_art.rbegin(); art != m_art.rend(); ++art) {
      if ((*art)->ids.contains(id)) return *art;
    }
    return nullptr;
  }

  /// Notes that the part is drawn, if the art has it.
  bool Draw(const std::string& part, const Place& askedAt) {
    m_asked.push_back({part, askedAt});
    ArtFile* art = FileOf(part);
    if (art) art->drawn.insert(part);
    return art;
  }

  /// A swap shows PART-CHOICE, or else CHOICE. One that the art lacks is reported where it is drawn.
  void Swap(const std::string& part, const std::string& choice, const Place& place) {
    if (choice.empty() || choice == kNoPart) return;
    std::vector<std::string> spellings{choice};
    if (!part.empty()) spellings.insert(spellings.begin(), part + "-" + choice);
    for (const std::string& id : spellings) {
      if (Draw(id, place)) return;
    }
    for (const std::string& id : spellings) m_lacking.push_back({id, place});
  }

  void DrawPose(const Pose& pose) {
    for (size_t index = 0; index < pose.bones.size(); ++index) {
      const BoneState& state = pose.bones[index];
      Swap(m_rig.bones[index].part, state.swap, state.swapPlace);
    }
  }

  void DrawStill(const Still& still) {
    DrawPose(still.pose);
    Swap("", still.back, still.place);
    Swap("", still.front, still.place);
  }

  /// The words of a still; those that it cannot read are reported where they are written.
  void DrawStill(const std::string& words, const Place& place) {
    Diagnostics reportedElsewhere;
    if (const std::optional<Still> still = ReadStill(m_rig, {1, 1}, words, place, reportedElsewhere)) DrawStill(*still);
  }

  const Rig& m_rig;
  std::vector<ArtFile*> m_art;
  std::vector<WrittenName> m_asked;
  std::vector<WrittenName> m_lacking;
};

void ReportUndrawn(const ArtFile& art, const std::vector<WrittenName>& asked, const std::vector<WrittenName>& lacking,
                   Diagnostics& diagnostics) {
  const std::string readers = art.readers.size() == 1 ? art.readers.front()->name : "a rig that reads this file";
  for (const WrittenName& part : art.parts) {
    if (art.drawn.contains(part.name)) continue;
    std::string message = Quoted(part.name) + " is a part that nothing draws: no bone, key, look, pose or still of " +
                          readers + " asks for it";
    if (const WrittenName* nearest = NearestName(part.name, lacking)) {
      const Place& at = nearest->place;
      const std::string line = at.line > 0 ? ":" + std::to_string(at.line) : "";
      message += "; is it the " + Quoted(nearest->name) + " that " + at.file.filename().string() + line + " asks for?";
    } else if (const WrittenName* near = NearestName(part.name, asked)) {
      message += "; of the parts that are asked for, the nearest is " + Quoted(near->name);
    }
    diagnostics.Error(part.place, message);
  }
}

}  // namespace

void RequireArtParts(const std::vector<std::shared_ptr<const Rig>>& rigs, const std::vector<CameoReference>& cameos,
                     Diagnostics& diagnostics) {
  std::map<fs::path, ArtFile> files;
  for (const std::shared_ptr<const Rig>& rig : rigs) {
    for (const fs::path& file : rig->art) {
      if (!files.contains(file)) files.emplace(file, Load(file));
    }
  }
  // What the readers of each file ask for.
  std::map<const ArtFile*, std::vector<WrittenName>> asked;
  std::map<const ArtFile*, std::vector<WrittenName>> lacking;
  for (const std::shared_ptr<const Rig>& rig : rigs) {
    RigParts parts(*rig, files);
    parts.RequireRestParts(diagnostics);
    parts.DrawSwaps(cameos);
    for (const fs::path& file : rig->art) {
      const ArtFile* art = &files.at(file);
      asked[art].insert(asked[art].end(), parts.Asked().begin(), parts.Asked().end());
      lacking[art].insert(lacking[art].end(), parts.Lacking().begin(), parts.Lacking().end());
    }
  }
  for (const auto& [file, art] : files) {
    if (art.readable) ReportUndrawn(art, asked[&art], lacking[&art], diagnostics);
  }
}

}  // namespace Pack::Cast
