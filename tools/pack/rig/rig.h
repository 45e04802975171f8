#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "action/data/action_ids.h"
#include "pack/diagnostics.h"
#include "pack/rig/geometry.h"

/// A rig is a cut-out puppet: SVG parts on a small skeleton, with the key poses of its animations. Pictures, hit boxes
/// and notifies are all made from it, so they cannot drift apart. docs/cast.md describes the source form.
namespace Pack::Cast {

constexpr int kTicksPerSecond = 60;
constexpr int kRootBone = 0;
/// The part that a bone shows to show nothing.
constexpr std::string_view kNoPart = "none";

/// A bendy arm or leg, drawn from a point of another bone to the bone that owns it.
struct Limb {
  int from = kRootBone;
  Point start;
  Point end;
  /// It bends while its ends are closer than this, and stretches when they are further apart.
  double length = 0;
  double startWidth = 0;
  double endWidth = 0;
  double bend = 1;
  std::string colour;
};

struct Bone {
  std::string name;
  /// The last `bone` line of it, which is the rig's own when the rig amends a bone of a file that it includes.
  Place place;
  int parent = kRootBone;
  Point at;
  double z = 0;
  std::string part;
  /// Scales the part alone, so that shared eyes fit any head.
  Point size{1, 1};
  /// Scales the offsets of poses, so that one pose fits short arms and long ones.
  double reach = 1;
  /// The circle that it adds to the body box and rests on when the figure is grounded.
  Point solidCentre;
  double solidRadius = 0;
  /// The bone is lifted until this box of its own frame is out of the ground.
  Box sole;
  /// The bone swings until this box of its own frame is out of the ground, as a tail does.
  Box tip;
  /// Stays put when the figure tumbles or squashes, as dust does.
  bool fixed = false;
  /// Follows its parent's joint but keeps the root's axes, as hands do.
  bool loose = false;
  /// On the side away from the viewer, hence darker.
  bool far = false;
  /// Goes back to rest at every key.
  bool fleeting = false;
  std::optional<Limb> limb;
};

/// How one bone departs from rest.
struct BoneState {
  Point offset;
  double angle = 0;
  Point scale{1, 1};
  double alpha = 1;
  double bend = 1;
  std::optional<double> z;
  /// Empty for the bone's own part.
  std::string swap;
  /// Where the swap is written.
  Place swapPlace;
};

struct Pose {
  std::vector<BoneState> bones;
  /// The figure is moved up or down until it touches the ground.
  bool grounded = false;
};

enum class Ease { Smooth, Linear, In, Out };

/// The swoosh that a bone leaves on its way from the previous key.
struct Trail {
  int bone = kRootBone;
  double bulge = 0;
  double width = 0;
};

/// An attack box that rides on a bone.
struct Strike {
  int attack = kNoAttack;
  int bone = kRootBone;
  Point size;
  Point shift;
  /// Where the `hit=` is written.
  Place place;
};

/// Something that happens in the game as a key begins.
struct Cue {
  enum class Kind { Sound, Event, Shoot, Dash, Glide, HitAgain, Armour, Untouchable };
  bool IsMove() const { return kind == Kind::Dash || kind == Kind::Glide; }

  Kind kind = Kind::Sound;
  std::string name;
  int bone = kRootBone;
  /// A dash's distance or a glide's speed.
  double amount = 0;
  int ticks = 0;
  /// Where it is written.
  Place place;
};

/// A pose, and the frames that lead to it from the key before.
struct Key {
  Pose pose;
  int frames = 1;
  int ticksPerFrame = 1;
  Ease ease = Ease::Smooth;
  /// How far the figure glows, from 0 to 1.
  double flash = 0;
  std::vector<Trail> trails;
  std::optional<Strike> strike;
  std::optional<Box> body;
  std::vector<Cue> cues;
};

struct Animation {
  std::string name;
  Place place;
  bool loops = false;
  /// Its object is removed at its end.
  bool vanishes = false;
  std::optional<double> zOrder;
  std::vector<Key> keys;
};

/// One colouring of a rig, perhaps with other accessories.
struct Look {
  /// Empty for the plain look; otherwise a character row's CharType.
  std::string name;
  /// The rig's own colour names, such as fur, with the palette colours that they stand for.
  std::map<std::string, std::string> colours;
  std::map<std::string, std::string> parts;
  /// The `look` line; nothing for the plain look.
  Place place;
};

/// A single picture of a rig, such as an icon or a portrait.
struct Still {
  std::string path;
  /// The `still` line; nothing for a picture that shows the rig.
  Place place;
  Point size;
  Pose pose;
  size_t look = 0;
  double zoom = 1;
  bool flipped = false;
  /// The bone whose joint is put on `at`; with `alone`, only it and its descendants are drawn.
  int focus = kRootBone;
  bool alone = false;
  Point at;
  /// Parts drawn about the picture's centre, behind and before the figure.
  std::string back;
  std::string front;
  /// Draws the figure in this one colour.
  std::string silhouette;
};

/// A colour that a line names, such as the `red` of `look port cloth=red`.
struct ColourUse {
  std::string colour;
  Place place;
};

/// The words of a line of source, and the place that a complaint about them names.
struct Line {
  /// Where a word is written, which a line continued with "+" may be below the first.
  Place PlaceOf(size_t word) const { return word < lines.size() ? Place{place.file, lines[word]} : place; }

  Place place;
  std::vector<std::string> words;
  std::vector<int> lines;  ///< Of each word.
};

struct Rig {
  std::string name;
  /// Listed with the objects rather than the characters.
  bool isObject = false;
  double scale = 1;
  /// Later files replace the parts of earlier ones.
  std::vector<std::filesystem::path> art;
  /// Every file that went into it, art included.
  std::vector<std::filesystem::path> sources;
  /// The `include` line that reads each file of shared lines.
  std::map<std::filesystem::path, Place> includedAt;
  /// The parts that the art lacks on purpose, each with its `without` line: the bones that would draw them at rest
  /// show nothing but what a key, look or still swaps in.
  std::map<std::string, Place> without;
  /// The root comes first, and a parent before its children.
  std::vector<Bone> bones;
  /// The plain look comes first.
  std::vector<Look> looks;
  std::map<std::string, Line> poses;
  std::vector<Animation> animations;
  std::vector<Still> stills;
  /// Those of its `colours`, `look` and `limb` lines.
  std::vector<ColourUse> colourUses;
};

/// Reads a rig with the files that it includes.
std::optional<Rig> ReadRig(const std::filesystem::path& file, Diagnostics& diagnostics);

/// Reads the options and pose of a still of the given size; `place` is named in complaints.
std::optional<Still> ReadStill(const Rig& rig, Point size, std::string_view words, const Place& place,
                               Diagnostics& diagnostics);

}  // namespace Pack::Cast
