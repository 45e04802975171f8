/*
 * Turns the text of a rig file, and of the files that it includes, into a Rig. Each file is split
 * into words, continued lines are joined, and ReadLine sends every line by its keyword to a reader
 * that takes its words one at a time. Bones, limbs, looks and poses go straight into the rig,
 * while animations and stills are kept as lines until everything else is known. Mistakes are
 * gathered as diagnostics and reading goes on, so one run reports many of them; ReadRig then
 * withholds a rig that has errors.
 */
#include <algorithm>
#include <cctype>
#include <fstream>

#include "pack/picture_slots.h"
#include "pack/rig/key_reader.h"
#include "pack/rig/rig.h"
#include "pack/rig/words.h"

namespace Pack::Cast {
namespace {

namespace fs = std::filesystem;
using Engine::Declared;

// The largest coordinate or length, in pixels, that the declarations below accept.
constexpr double kFar = 4096;

// The lines of a rig, by the word that starts them, and what each holds.
const Declared kObject{kRigFile, "object", "", Engine::Flag()};
const Declared kInclude{kRigFile, "include", "FILE", Engine::Name("a file of shared lines, beside the rig")};
const Declared kArt{kRigFile, "art", "FILE", Engine::Name("an SVG file of parts, beside the rig")};
const Declared kWithout{kRigFile, "without", "PART",
                        Engine::Name("a part that a bone draws at rest and that the rig's art lacks on purpose")};
const Declared kScale{kRigFile, "scale", "FACTOR", Engine::Number(0.01, 16, "of the whole figure")};
const Declared kColours{kRigFile, "colours", "NAME=COLOUR", Engine::Name("a colour of the palette")};
const Declared kLook{kRigFile, "look", "NAME", Engine::Name("a CharType of char.xml")};
const Declared kLookColour{kRigFile, "look", "NAME=COLOUR", Engine::Name("a colour of the palette or of the rig")};
const Declared kLookPart{kRigFile, "look", "PART:NAME", Engine::Name("a part of the art")};
const Declared kBone{kRigFile, "bone", "NAME", Engine::Name("a new bone, or one to amend")};
const Declared kPoseLine{kRigFile, "pose", "NAME", Engine::Name("a pose, for words of a key")};
const Declared kAnim{kRigFile, "anim", "NAME", Engine::Name("an animation, as the game plays it")};
const Declared kKey{kRigFile, "key", "", Engine::Unchecked("its words have their own declarations")};
const Declared kStill{kRigFile, "still", "PATH", Engine::Name("a picture below the packaged folder; * for each look")};
const Declared kStillSize{kRigFile, "still", "WxH", Engine::WholeNumber(1, kFar, "pixels")};

// A bone's settings.
const Declared kParent{kRigFile, "bone", "parent", Engine::Name("an earlier bone")};
const Declared kBoneAt{kRigFile, "bone", "at X,Y", Engine::Numbers(2, -kFar, kFar, "pixels from the parent's joint")};
const Declared kBoneZ{kRigFile, "bone", "z", Engine::Number(-100, 100, "the drawing order")};
const Declared kPart{kRigFile, "bone", "part", Engine::Name("a part of the art")};
const Declared kSize{kRigFile, "bone", "size", Engine::Numbers(2, 0, 16, "the part's scale, one or one each")};
const Declared kReach{kRigFile, "bone", "reach", Engine::Number(0, 16, "a scale of the offsets of poses")};
// A bone's `solid` has two declarations because its values differ in kind: the first is the
// radius, and the two after it are the optional centre.
const Declared kSolidRadius{kRigFile, "bone", "solid R", Engine::Number(0, kFar, "pixels")};
const Declared kSolidCentre{kRigFile, "bone", "solid X,Y", Engine::Numbers(2, -kFar, kFar, "pixels from the joint")};
const Declared kSole{kRigFile, "bone", "sole LEFT,TOP,RIGHT,BOTTOM", Engine::Numbers(4, -kFar, kFar, "pixels")};
const Declared kTip{kRigFile, "bone", "tip LEFT,TOP,RIGHT,BOTTOM", Engine::Numbers(4, -kFar, kFar, "pixels")};
const Declared kFixed{kRigFile, "bone", "fixed", Engine::Flag()};
const Declared kLoose{kRigFile, "bone", "loose", Engine::Flag()};
const Declared kFarSide{kRigFile, "bone", "far", Engine::Flag()};
const Declared kFleeting{kRigFile, "bone", "fleeting", Engine::Flag()};

// A limb's settings.
const Declared kLimb{kRigFile, "limb", "BONE", Engine::Name("a bone of the rig, which the limb reaches")};
const Declared kFromBone{kRigFile, "limb", "from BONE", Engine::Name("a bone of the rig")};
const Declared kFromPoint{kRigFile, "limb", "from X,Y", Engine::Numbers(2, -kFar, kFar, "pixels from its joint")};
const Declared kEnd{kRigFile, "limb", "end X,Y", Engine::Numbers(2, -kFar, kFar, "pixels from the bone's joint")};
const Declared kLength{kRigFile, "limb", "length", Engine::Number(0, kFar, "pixels, beyond which it stretches")};
const Declared kWidth{kRigFile, "limb", "width A,B", Engine::Numbers(2, 0, kFar, "pixels at its start and end")};
const Declared kBend{kRigFile, "limb", "bend", Engine::Number(-4, 4, "which way and how far it bends")};
const Declared kLimbColour{kRigFile, "limb", "colour", Engine::Name("a colour of the palette or of the rig")};

// An animation's options.
const Declared kLoop{kRigFile, "anim", "loop", Engine::Flag()};
const Declared kVanish{kRigFile, "anim", "vanish", Engine::Flag()};
const Declared kAnimZ{kRigFile, "anim", "z", Engine::Number(-100, 100, "the drawing order of its object")};

/// The line that the declaration starts, as "bone".
bool Starts(const std::string& keyword, const Declared& declared) { return keyword == declared.element; }

/// What a bone, limb, look, pose or animation is called: letters, digits and "_", never a word such as "at=1,2".
bool IsPlainName(std::string_view name) {
  // The check for emptiness is needed because all_of holds for a name without letters.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(c) || c == '_'; });
}

/// Reads in two passes. The first gathers the skeleton, looks and poses, where a later line amends or replaces an
/// earlier one; the second reads keys and stills, so that shared animations play with each rig's own poses.
class RigReader {
 public:
  // The root takes index 0, which is kRootBone, and the plain look comes first. A line `bone root`
  // therefore amends this bone instead of adding one. The root has no part unless such a line
  // gives it one.
  explicit RigReader(Diagnostics& diagnostics) : m_diagnostics(diagnostics) {
    m_rig.bones.emplace_back().name = "root";
    m_rig.looks.emplace_back();
  }

  // Empties the reader's rig into the result, so a reader serves for one file only.
  Rig Read(const fs::path& file) {
    m_rig.name = file.stem().string();
    Include(file, {file});
    // Inserting into a map keeps the entries that are there, so a look's own colour wins over the
    // shared one. Doing it after all lines are read lets a `colours` line stand below the looks
    // that it serves.
    for (Look& look : m_rig.looks) look.colours.insert(m_colours.begin(), m_colours.end());
    // The map yields the animations in the order of their names, not in that of the source.
    for (const auto& [name, lines] : m_animations) m_rig.animations.push_back(ReadAnimation(lines));
    for (const Line& line : m_stills) AddStill(line);
    return std::move(m_rig);
  }

 private:
  // Reads a file once, however many lines ask for it. The file joins the sources before its lines
  // are read, so files that include each other come to an end instead of recursing forever. The
  // rig's own file is the first source, which callers rely on when they name the rig's place.
  void Include(const fs::path& file, const Place& wantedAt) {
    if (std::find(m_rig.sources.begin(), m_rig.sources.end(), file) != m_rig.sources.end()) return;
    std::ifstream stream(file);
    if (!stream) return m_diagnostics.Error(wantedAt, "cannot read " + file.string());
    m_rig.sources.push_back(file);
    // The first source is the rig's own file, which no `include` line reads. Leaving it out of the
    // map is what ends a walk from an included file back up to the rig.
    if (m_rig.sources.size() > 1) m_rig.includedAt.emplace(file, wantedAt);

    std::vector<Line> lines;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
      Line line{{file, ++number}, SplitWords(text)};
      if (line.words.empty()) continue;
      // Each word keeps its own line number, and the two vectors must stay equally long for
      // Line::PlaceOf to find it.
      line.lines.assign(line.words.size(), number);
      if (line.words[0] == "+" && !lines.empty()) {
        lines.back().words.insert(lines.back().words.end(), line.words.begin() + 1, line.words.end());
        lines.back().lines.insert(lines.back().lines.end(), line.lines.begin() + 1, line.lines.end());
      } else {
        lines.push_back(std::move(line));
      }
    }
    // Lines are read only once the whole file is gathered, since a "+" may still add words to the
    // last one. An `include` is read right where it stands, so lines below it can amend what it
    // brought.
    for (const Line& line : lines) RequireNoMore(line, ReadLine(line, file.parent_path()));
  }

  /// Reports the words after those that the line took.
  void RequireNoMore(const Line& line, size_t taken) {
    if (taken >= line.words.size()) return;
    std::string rest;
    // For `object big` the line took 1 word, so "big" is reported, at the line on which it is
    // written.
    for (size_t index = taken; index < line.words.size(); ++index)
      rest += (rest.empty() ? "" : " ") + line.words[index];
    m_diagnostics.Error(line.PlaceOf(taken), Quoted(rest) + " is more than a line " + Quoted(line.words[0]) + " takes");
  }

  /// Reads a line and gives how many of its words it took, the keyword with them.
  size_t ReadLine(const Line& line, const fs::path& folder) {
    const size_t all = line.words.size();
    const std::string& keyword = line.words[0];
    // Any other line ends the animation, so keys must follow their `anim` line directly. A stray
    // key then finds no open animation and is reported at the end of this method.
    if (!Starts(keyword, kKey)) m_openAnimation = nullptr;
    if (Starts(keyword, kObject)) {
      m_rig.isObject = true;
      return 1;
    }
    // Only `object` does without a value, hence its place before this check. Below it, words[1]
    // exists. Giving all the words as taken avoids a second complaint.
    if (all < 2) {
      WordOf(line, 0).Complain("lacks a value");
      return all;
    }

    const std::string& subject = line.words[1];
    if (Starts(keyword, kInclude)) {
      // Paths are relative to the folder of the file that holds the line. Normalising them lets
      // Include recognise a file that is reached by two spellings, such as a/../b and b.
      Include((folder / subject).lexically_normal(), line.place);
      // The included file may have ended within an animation, which would otherwise take the keys
      // that follow this line.
      m_openAnimation = nullptr;
      return 2;
    }
    if (Starts(keyword, kArt)) {
      m_rig.art.push_back((folder / subject).lexically_normal());
      // Art counts as a source too, so that a change to it changes the rig's fingerprint.
      m_rig.sources.push_back(m_rig.art.back());
      if (!fs::is_regular_file(m_rig.art.back())) WordOf(line, 1).Complain("is no file");
      return 2;
    }
    if (Starts(keyword, kScale)) {
      // The factor stands alone on its line, so it is dressed as `scale=FACTOR` to pass through
      // the same checks as any other setting.
      const Word factor("scale=" + subject, line.PlaceOf(1), m_diagnostics);
      m_rig.scale = factor.Number(kScale);
      factor.RequireNoMore();
      return 2;
    }
    // A bad name is reported but the line is still read, so that mistakes further along it show up
    // in the same run.
    for (const Declared* named : {&kLook, &kBone, &kLimb, &kPoseLine, &kAnim}) {
      if (Starts(keyword, *named) && !IsPlainName(subject))
        WordOf(line, 1).Complain("must be a name of letters, digits and \"_\", which the line " + Quoted(keyword) +
                                 " gives first");
    }
    if (Starts(keyword, kColours)) {
      ReadEach(line, 1, [&](const Word& word) { m_colours[word.Name()] = UseColour(word, kColours); });
    } else if (Starts(keyword, kWithout)) {
      ReadEach(line, 1, [&](const Word& word) { m_rig.without.insert_or_assign(word.Name(), word.Where()); });
    } else if (Starts(keyword, kLook)) {
      ReadLook(line);
    } else if (Starts(keyword, kBone)) {
      ReadBone(line);
    } else if (Starts(keyword, kLimb)) {
      ReadLimb(line);
    } else if (Starts(keyword, kPoseLine)) {
      // A later pose of the same name replaces the earlier one whole. Its word numbers are left
      // empty, so Line::PlaceOf falls back to the `pose` line for each of its words.
      m_rig.poses[subject] = {line.place, {line.words.begin() + 2, line.words.end()}};
    } else if (Starts(keyword, kAnim)) {
      // A second `anim` of the same name drops the earlier heading with all its keys. The pointer
      // stays good while other animations are added, because a map does not move its elements.
      m_openAnimation = &(m_animations[subject] = {line});
    } else if (Starts(keyword, kKey) && m_openAnimation) {
      m_openAnimation->push_back(line);
    } else if (Starts(keyword, kStill) && all > 2) {
      // A still needs its path and its size, so a shorter line falls through to the complaint
      // below.
      m_stills.push_back(line);
    } else {
      WordOf(line, 0).Complain("cannot start this line");
    }
    // These read each word that follows through its own declaration.
    return all;
  }

  void ReadLook(const Line& line) {
    // Looks are appended in the order of their lines, and that position is the index by which a
    // Still refers to one.
    Look& look = m_rig.looks.emplace_back();
    look.name = line.words[1];
    look.place = line.place;
    ReadEach(line, 2, [&](const Word& word) {
      if (word.IsSwap()) {
        look.parts[word.Name()] = word.Text(kLookPart);
      } else {
        look.colours[word.Name()] = UseColour(word, kLookColour);
      }
    });
  }

  // Adds a bone, or amends the one that has this name. An amending line changes only the settings
  // that it names, and since it can set flags but not clear them, a flag from an included file
  // stays.
  void ReadBone(const Line& line) {
    const std::string& name = line.words[1];
    auto bone = std::find_if(m_rig.bones.begin(), m_rig.bones.end(), [&](const Bone& b) { return b.name == name; });
    if (bone == m_rig.bones.end()) {
      // Growing the vector may move its elements, so the iterator is taken anew. Adding at the end
      // keeps the indices that other bones hold as parents.
      bone = m_rig.bones.emplace(bone);
      // Without a `part` setting, a new bone draws the part that shares its name.
      bone->name = bone->part = name;
    }
    bone->place = line.place;
    ReadEach(line, 2, [&](const Word& word) {
      if (word.Is(kParent)) {
        bone->parent = word.BoneAt(kParent, m_rig);
        // The bone at index 3 may hang from 0, 1 or 2 only. This keeps parents before their
        // children, so one pass through the bones meets each parent first. The root, at index 0,
        // can be given no parent at all.
        if (bone->parent >= bone - m_rig.bones.begin()) word.Complain("must name an earlier bone");
      } else if (word.Is(kBoneAt)) {
        bone->at = word.PointAt(kBoneAt, 0);
      } else if (word.Is(kBoneZ)) {
        bone->z = word.Number(kBoneZ);
      } else if (word.Is(kPart)) {
        bone->part = word.Text(kPart);
      } else if (word.Is(kSize)) {
        bone->size = word.ScaleOr(kSize, 0);
      } else if (word.Is(kReach)) {
        bone->reach = word.Number(kReach);
      } else if (word.Is(kSolidRadius)) {
        bone->solidRadius = word.Number(kSolidRadius);
        bone->solidCentre = word.PointOr(kSolidCentre, 1);
      } else if (word.Is(kSole)) {
        bone->sole = word.AsBox(kSole);
      } else if (word.Is(kTip)) {
        bone->tip = word.AsBox(kTip);
      } else if (word.Is(kFixed)) {
        bone->fixed = true;
      } else if (word.Is(kLoose)) {
        bone->loose = true;
      } else if (word.Is(kFarSide)) {
        bone->far = true;
      } else if (word.Is(kFleeting)) {
        bone->fleeting = true;
      } else {
        word.Complain("is nothing that a bone has");
      }
    });
  }

  void ReadLimb(const Line& line) {
    // The limb is stored in the bone that it reaches, which is looked up among the bones read so
    // far; hence `limb` lines belong below their `bone` lines.
    std::optional<Limb>& slot = m_rig.bones[WordOf(line, 1).BoneNamed(m_rig, line.words[1])].limb;
    // A second `limb` line for the same bone amends the first, so a rig can recolour a shared limb
    // without repeating its measures.
    Limb& limb = slot ? *slot : slot.emplace();
    ReadEach(line, 2, [&](const Word& word) {
      if (word.Is(kFromBone)) {
        // Unlike a parent, this bone may come after the limb's owner in the skeleton.
        limb.from = word.BoneAt(kFromBone, m_rig);
        limb.start = word.PointOr(kFromPoint, 1);
      } else if (word.Is(kEnd)) {
        limb.end = word.PointAt(kEnd, 0);
      } else if (word.Is(kLength)) {
        limb.length = word.Number(kLength);
      } else if (word.Is(kWidth)) {
        limb.startWidth = word.Number(kWidth);
        // A single width holds for the whole limb: 8 gives 8 at both ends, while 8 and 5 make it
        // taper.
        limb.endWidth = word.NumberOr(kWidth, 1, limb.startWidth);
      } else if (word.Is(kBend)) {
        limb.bend = word.Number(kBend);
      } else if (word.Is(kLimbColour)) {
        limb.colour = UseColour(word, kLimbColour);
      } else {
        word.Complain("is nothing that a limb has");
      }
    });
  }

  // The first line is the heading and the others are keys. It must run after all bones and poses
  // are read, since the keys are built on the rest pose of the finished skeleton.
  Animation ReadAnimation(const std::vector<Line>& lines) {
    Animation animation;
    animation.name = lines[0].words[1];
    animation.place = lines[0].place;
    ReadEach(lines[0], 2, [&](const Word& word) {
      if (word.Is(kLoop)) {
        animation.loops = true;
      } else if (word.Is(kVanish)) {
        animation.vanishes = true;
      } else if (word.Is(kAnimZ)) {
        animation.zOrder = word.Number(kAnimZ);
      } else {
        word.Complain("should be loop, vanish or z");
      }
    });
    if (lines.size() == 1) WordOf(lines[0], 1).Complain("has no keys");
    for (size_t index = 1; index < lines.size(); ++index) {
      // Each key is read against the pose before it, and the first against the rest pose, so the
      // keys have to be read in order.
      const Pose previous = index == 1 ? RestPose(m_rig) : animation.keys.back().pose;
      animation.keys.push_back(ReadKey(m_rig, lines[index], previous, m_diagnostics));
    }
    return animation;
  }

  /// A "*" in the path asks for one still in each look.
  void AddStill(const Line& line) {
    // Words 0 to 2 are the keyword, the path and the size. The rest are joined again because
    // ReadStill takes text, and its complaints therefore name the `still` line instead of a single
    // word's line.
    std::string words;
    for (size_t index = 3; index < line.words.size(); ++index) words += line.words[index] + " ";
    std::optional<Still> still = ReadStill(m_rig, WordOf(line, 2).Extent(kStillSize), words, line.place, m_diagnostics);
    if (!still) return;
    still->path = line.words[1];
    still->place = line.place;
    const size_t star = still->path.find('*');
    if (star == std::string::npos) return AddStill(*still, line.place);
    for (size_t index = 0; index < m_rig.looks.size(); ++index) {
      // With a plain look and one named Port, `cat*.png` becomes cat.png and cat_Port.png. The
      // look set here replaces any that the line's options chose, and only the first "*" is filled
      // in.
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
    // A still of the wrong size is kept all the same, as the error already makes ReadRig discard
    // the rig.
    m_rig.stills.push_back(still);
  }

  /// The colour that a word names, noted for `RequireColours`.
  std::string UseColour(const Word& word, const Declared& declared) {
    std::string colour = word.Text(declared);
    m_rig.colourUses.push_back({colour, word.Where()});
    return colour;
  }

  Word WordOf(const Line& line, size_t index) { return {line.words[index], line.PlaceOf(index), m_diagnostics}; }

  /// Hands each word from `first` on to `read`, and then reports the values that it left.
  template <class Read>
  void ReadEach(const Line& line, size_t first, Read&& read) {
    // `read` must take every value that it wants from a word before it returns, because whatever
    // is left is then reported as too much.
    for (size_t index = first; index < line.words.size(); ++index) {
      const Word word = WordOf(line, index);
      read(word);
      word.RequireNoMore();
    }
  }

  Diagnostics& m_diagnostics;
  Rig m_rig;
  // The shared colours of all `colours` lines, where a later line wins. Read hands them to the
  // looks once all lines are in.
  std::map<std::string, std::string> m_colours;
  /// Each animation's heading and key lines.
  std::map<std::string, std::vector<Line>> m_animations;
  // The animation in m_animations that takes the next `key` line, or null where no key may stand.
  std::vector<Line>* m_openAnimation = nullptr;
  // Kept until the second pass, since a still may use any pose or look, even one written below it.
  std::vector<Line> m_stills;
};

}  // namespace

std::optional<Rig> ReadRig(const fs::path& file, Diagnostics& diagnostics) {
  // The rig gets diagnostics of its own, so that errors already reported for other rigs do not
  // reject this one. They are passed on in either case, before the check.
  Diagnostics own;
  Rig rig = RigReader(own).Read(file);
  diagnostics.Append(own);
  if (own.HasErrors()) return std::nullopt;
  return rig;
}

}  // namespace Pack::Cast
