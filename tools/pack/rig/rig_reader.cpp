#include <fstream>

#include "pack/picture_slots.h"
#include "pack/rig/key_reader.h"
#include "pack/rig/rig.h"
#include "pack/rig/words.h"

namespace Pack::Cast {
namespace {

namespace fs = std::filesystem;

/// Reads in two passes. The first gathers the skeleton, looks and poses, where a later line amends or replaces an
/// earlier one; the second reads keys and stills, so that shared animations play with each rig's own poses.
class RigReader {
 public:
  explicit RigReader(Diagnostics& diagnostics) : m_diagnostics(diagnostics) {
    m_rig.bones.emplace_back().name = "root";
    m_rig.looks.emplace_back();
  }

  Rig Read(const fs::path& file) {
    m_rig.name = file.stem().string();
    Include(file, {file});
    for (Look& look : m_rig.looks) look.colours.insert(m_colours.begin(), m_colours.end());
    for (const auto& [name, lines] : m_animations) m_rig.animations.push_back(ReadAnimation(lines));
    for (const Line& line : m_stills) AddStill(line);
    return std::move(m_rig);
  }

 private:
  void Include(const fs::path& file, const Place& wantedAt) {
    if (std::find(m_rig.sources.begin(), m_rig.sources.end(), file) != m_rig.sources.end()) return;
    std::ifstream stream(file);
    if (!stream) return m_diagnostics.Error(wantedAt, "cannot read " + file.string());
    m_rig.sources.push_back(file);

    std::vector<Line> lines;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
      Line line{{file, ++number}, SplitWords(text)};
      if (line.words.empty()) continue;
      if (line.words[0] == "+" && !lines.empty()) {
        lines.back().words.insert(lines.back().words.end(), line.words.begin() + 1, line.words.end());
      } else {
        lines.push_back(std::move(line));
      }
    }
    for (const Line& line : lines) ReadLine(line, file.parent_path());
  }

  void ReadLine(const Line& line, const fs::path& folder) {
    const std::string& keyword = line.words[0];
    if (keyword != "key") m_openAnimation = nullptr;
    if (keyword == "object") {
      m_rig.isObject = true;
      return;
    }
    if (line.words.size() < 2) return WordOf(line, 0).Complain("lacks a value");

    const std::string& subject = line.words[1];
    if (keyword == "include") {
      Include((folder / subject).lexically_normal(), line.place);
      m_openAnimation = nullptr;
    } else if (keyword == "art") {
      m_rig.art.push_back((folder / subject).lexically_normal());
      m_rig.sources.push_back(m_rig.art.back());
      if (!fs::is_regular_file(m_rig.art.back())) WordOf(line, 1).Complain("is no file");
    } else if (keyword == "scale") {
      const Word scale("scale=" + subject, line.place, m_diagnostics);
      m_rig.scale = scale.Number();
      if (m_rig.scale <= 0) scale.Complain("must be above 0");
    } else if (keyword == "colours") {
      for (const Word& word : WordsOf(line, 1)) m_colours[word.Name()] = UseColour(word);
    } else if (keyword == "look") {
      ReadLook(line);
    } else if (keyword == "bone") {
      ReadBone(line);
    } else if (keyword == "limb") {
      ReadLimb(line);
    } else if (keyword == "pose") {
      m_rig.poses[subject] = {line.place, {line.words.begin() + 2, line.words.end()}};
    } else if (keyword == "anim") {
      m_openAnimation = &(m_animations[subject] = {line});
    } else if (keyword == "key" && m_openAnimation) {
      m_openAnimation->push_back(line);
    } else if (keyword == "still" && line.words.size() > 2) {
      m_stills.push_back(line);
    } else {
      WordOf(line, 0).Complain("cannot start this line");
    }
  }

  void ReadLook(const Line& line) {
    Look& look = m_rig.looks.emplace_back();
    look.name = line.words[1];
    look.place = line.place;
    for (const Word& word : WordsOf(line, 2)) {
      if (word.IsSwap()) {
        look.parts[word.Name()] = word.Text();
      } else {
        look.colours[word.Name()] = UseColour(word);
      }
    }
  }

  void ReadBone(const Line& line) {
    const std::string& name = line.words[1];
    auto bone = std::find_if(m_rig.bones.begin(), m_rig.bones.end(), [&](const Bone& b) { return b.name == name; });
    if (bone == m_rig.bones.end()) {
      bone = m_rig.bones.emplace(bone);
      bone->name = bone->part = name;
    }
    for (const Word& word : WordsOf(line, 2)) {
      const std::string& field = word.Name();
      if (field == "parent") {
        bone->parent = word.BoneAt(m_rig);
        if (bone->parent >= bone - m_rig.bones.begin()) word.Complain("must name an earlier bone");
      } else if (field == "at") {
        bone->at = word.PointAt(0);
      } else if (field == "z") {
        bone->z = word.Number();
      } else if (field == "part") {
        bone->part = word.Text();
      } else if (field == "size") {
        bone->size = word.ScaleOr(0);
      } else if (field == "reach") {
        bone->reach = word.Number();
      } else if (field == "solid") {
        bone->solidRadius = word.Number();
        bone->solidCentre = word.PointOr(1);
      } else if (field == "sole") {
        bone->sole = word.AsBox();
      } else if (field == "tip") {
        bone->tip = word.AsBox();
      } else if (field == "fixed") {
        bone->fixed = true;
      } else if (field == "loose") {
        bone->loose = true;
      } else if (field == "far") {
        bone->far = true;
      } else if (field == "fleeting") {
        bone->fleeting = true;
      } else {
        word.Complain("is nothing that a bone has");
      }
    }
  }

  void ReadLimb(const Line& line) {
    std::optional<Limb>& slot = m_rig.bones[WordOf(line, 1).BoneNamed(m_rig, line.words[1])].limb;
    Limb& limb = slot ? *slot : slot.emplace();
    for (const Word& word : WordsOf(line, 2)) {
      const std::string& field = word.Name();
      if (field == "from") {
        limb.from = word.BoneAt(m_rig);
        limb.start = word.PointOr(1);
      } else if (field == "end") {
        limb.end = word.PointAt(0);
      } else if (field == "length") {
        limb.length = word.Number();
      } else if (field == "width") {
        limb.startWidth = word.Number();
        limb.endWidth = word.NumberOr(1, limb.startWidth);
      } else if (field == "bend") {
        limb.bend = word.Number();
      } else if (field == "colour") {
        limb.colour = UseColour(word);
      } else {
        word.Complain("is nothing that a limb has");
      }
    }
  }

  Animation ReadAnimation(const std::vector<Line>& lines) {
    Animation animation;
    animation.name = lines[0].words[1];
    animation.place = lines[0].place;
    for (const Word& word : WordsOf(lines[0], 2)) {
      if (word.Name() == "loop") {
        animation.loops = true;
      } else if (word.Name() == "vanish") {
        animation.vanishes = true;
      } else if (word.Name() == "z") {
        animation.zOrder = word.Number();
      } else {
        word.Complain("should be loop, vanish or z");
      }
    }
    if (lines.size() == 1) WordOf(lines[0], 1).Complain("has no keys");
    for (size_t index = 1; index < lines.size(); ++index) {
      const Pose previous = index == 1 ? RestPose(m_rig) : animation.keys.back().pose;
      animation.keys.push_back(ReadKey(m_rig, lines[index], previous, m_diagnostics));
    }
    return animation;
  }

  /// A "*" in the path asks for one still in each look.
  void AddStill(const Line& line) {
    std::string words;
    for (size_t index = 3; index < line.words.size(); ++index) words += line.words[index] + " ";
    std::optional<Still> still = ReadStill(m_rig, WordOf(line, 2).Extent(), words, line.place, m_diagnostics);
    if (!still) return;
    still->path = line.words[1];
    still->place = line.place;
    const size_t star = still->path.find('*');
    if (star == std::string::npos) return AddStill(*still, line.place);
    for (size_t index = 0; index < m_rig.looks.size(); ++index) {
      const std::string& look = m_rig.looks[index].name;
      Still copy = *still;
      copy.look = index;
      copy.path.replace(star, 1, look.empty() ? "" : "_" + look);
      AddStill(copy, line.place);
    }
  }

  void AddStill(const Still& still, const Place& place) {
    if (const auto mistake = SlotSizeMistake(still.path, still.size.x, still.size.y))
      m_diagnostics.Error(place, *mistake);
    m_rig.stills.push_back(still);
  }

  /// The colour that a word names, noted for `RequireColours`.
  std::string UseColour(const Word& word) {
    std::string colour = word.Text();
    m_rig.colourUses.push_back({colour, word.Where()});
    return colour;
  }

  Word WordOf(const Line& line, size_t index) { return {line.words[index], line.place, m_diagnostics}; }

  std::vector<Word> WordsOf(const Line& line, size_t first) {
    std::vector<Word> words;
    for (size_t index = first; index < line.words.size(); ++index) words.push_back(WordOf(line, index));
    return words;
  }

  Diagnostics& m_diagnostics;
  Rig m_rig;
  std::map<std::string, std::string> m_colours;
  /// Each animation's heading and key lines.
  std::map<std::string, std::vector<Line>> m_animations;
  std::vector<Line>* m_openAnimation = nullptr;
  std::vector<Line> m_stills;
};

}  // namespace

std::optional<Rig> ReadRig(const fs::path& file, Diagnostics& diagnostics) {
  Diagnostics own;
  Rig rig = RigReader(own).Read(file);
  diagnostics.Append(own);
  if (own.HasErrors()) return std::nullopt;
  return rig;
}

}  // namespace Pack::Cast
