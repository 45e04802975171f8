/*
 * Turns the words of a key line or a still into poses, cues and picture settings. Each `Declared`
 * ties a word to its allowed values, and KeyReader matches words against these one by one, so a
 * later word overrides what an earlier one set. A word that is no option or cue names a pose,
 * whose own words are then applied in its place, or else a bone. ReadKey builds on the previous
 * key's pose, while ReadStill starts from rest and tries the still's own options first.
 */
#include "pack/rig/key_reader.h"

#include "pack/rig/words.h"
#include "qv_code/qv_game/gameplay/game_events.h"

namespace Pack::Cast {
namespace {

using Engine::Declared;

// How deep poses may name poses. The limit is what ends a pose that names itself, directly or
// through others.
constexpr int kDeepestPose = 12;
constexpr double kUsualTrailWidth = 26;
constexpr double kFar = 4096;
constexpr double kLongest = 600;

// A key's words, read in order. A pose may hold any of them.
const Declared kTiming{kRigFile, "key", "TICKSxFRAMES",
                       Engine::WholeNumber(1, kLongest, "ticks of 1/60 s a frame, and frames")};
const Declared kRest{kRigFile, "key", "rest", Engine::Flag()};
const Declared kGround{kRigFile, "key", "ground", Engine::Flag()};
const Declared kEase{kRigFile, "key", "ease", Engine::Word("smooth linear in out")};
const Declared kFlash{kRigFile, "key", "flash", Engine::Number(0, 1, "how far the frames glow")};
const Declared kTrailBone{kRigFile, "key", "trail BONE", Engine::Name("a bone of the rig")};
const Declared kTrailBulge{kRigFile, "key", "trail BULGE", Engine::Number(-kFar, kFar, "pixels")};
const Declared kTrailWidth{kRigFile, "key", "trail WIDTH", Engine::Number(0, kFar, "pixels")};
const Declared kHitAttack{kRigFile, "key", "hit ATTACK",
                          Engine::WholeNumber(0, 1 << 24, "the key of a row of damage.xml")};
const Declared kHitBone{kRigFile, "key", "hit BONE", Engine::Name("a bone of the rig")};
const Declared kHitSize{kRigFile, "key", "hit W,H", Engine::Numbers(2, 1, kFar, "the attack box's size in pixels")};
const Declared kHitShift{kRigFile, "key", "hit X,Y", Engine::Numbers(2, -kFar, kFar, "pixels from the bone")};
const Declared kBodyBox{kRigFile, "key", "box LEFT,TOP,RIGHT,BOTTOM", Engine::Numbers(4, -kFar, kFar, "pixels")};
const Declared kSound{kRigFile, "key", "sound", Engine::Name("a key of fx.xml")};
const Declared kEvent{kRigFile, "key", "event",
                      Engine::Name("an event that the game listens for, of GameEvent::kHeard")};
const Declared kShootProjectile{kRigFile, "key", "shoot PROJECTILE", Engine::Name("a key of proj.xml")};
const Declared kShootBone{kRigFile, "key", "shoot BONE", Engine::Name("a bone of the rig")};
const Declared kDashPixels{kRigFile, "key", "dash PIXELS", Engine::Number(-kFar, kFar, "how far the actor moves")};
const Declared kDashTicks{kRigFile, "key", "dash TICKS", Engine::WholeNumber(1, kLongest, "ticks of 1/60 s")};
const Declared kGlideSpeed{kRigFile, "key", "glide SPEED", Engine::Number(-kFar, kFar, "pixels a second")};
const Declared kGlideTicks{kRigFile, "key", "glide TICKS", Engine::WholeNumber(1, kLongest, "ticks of 1/60 s")};
const Declared kAgain{kRigFile, "key", "again", Engine::Flag()};
const Declared kArmour{kRigFile, "key", "armour", Engine::Flag()};
const Declared kUntouchable{kRigFile, "key", "untouchable", Engine::Flag()};
const Declared kPose{kRigFile, "key", "POSE", Engine::Name("a pose of the rig")};
const Declared kBoneOffset{kRigFile, "key", "BONE X,Y",
                           Engine::Numbers(2, -kFar, kFar, "pixels from its place at rest")};
const Declared kBoneAngle{kRigFile, "key", "BONE ANGLE", Engine::Number(-3600, 3600, "clockwise degrees")};
const Declared kBoneScale{kRigFile, "key", "BONE SX,SY",
                          Engine::Numbers(2, -16, 16, "squash, one for both or one each")};
const Declared kBoneAlpha{kRigFile, "key", "BONE.alpha", Engine::Number(0, 1, "0 is unseen")};
const Declared kBoneBend{kRigFile, "key", "BONE.bend", Engine::Number(-4, 4, "how its limb bends, against its own")};
const Declared kBoneZ{kRigFile, "key", "BONE.z", Engine::Number(-100, 100, "the drawing order")};
const Declared kBonePart{kRigFile, "key", "BONE:PART", Engine::Name("a part of the art, or none")};

// A still's options, beside the words of a key.
const Declared kStillLook{kRigFile, "still", "look", Engine::Name("a look of the rig")};
const Declared kStillZoom{kRigFile, "still", "zoom", Engine::Number(0.01, 64, "at 1 Pumo is 145 px tall")};
const Declared kStillFlip{kRigFile, "still", "flip", Engine::Flag()};
const Declared kStillFocus{kRigFile, "still", "focus", Engine::Name("a bone of the rig, whose joint is put on at")};
const Declared kStillOnly{kRigFile, "still", "only", Engine::Name("a bone of the rig, drawn alone with what it holds")};
const Declared kStillAt{kRigFile, "still", "at", Engine::Numbers(2, -kFar, kFar, "pixels in the picture")};
const Declared kStillBack{kRigFile, "still", "back", Engine::Name("a part of the art")};
const Declared kStillFront{kRigFile, "still", "front", Engine::Name("a part of the art")};
const Declared kStillSilhouette{kRigFile, "still", "silhouette", Engine::Name("a colour of the palette")};

/// "alpha" of "BONE.alpha".
std::string_view SettingOf(const Declared& declared) {
  // Lets ApplyToBone compare against the spelling declared above, so that the two can't drift
  // apart.
  const std::string_view attribute = declared.attribute;
  return attribute.substr(attribute.find('.') + 1);
}

/// Applies words to a key. A pose is no more than a name for some words, so it may hold anything that a key may.
class KeyReader {
 public:
  KeyReader(const Rig& rig, Key& key, Diagnostics& diagnostics) : m_rig(rig), m_key(key), m_diagnostics(diagnostics) {}

  // Options and cues are tried before poses and bones, so a pose called `rest` could not be
  // reached. The flag is set anew for each word, because words inside a pose have changed it by
  // the time the next one on the line is read.
  void Apply(const Word& word, int depth = 0) {
    m_onTheLine = depth == 0;
    const bool isOption = ApplyOption(word) || ApplyCue(word);
    if (!isOption && word.IsBare()) {
      ApplyPose(word, depth);
    } else if (!isOption) {
      ApplyToBone(word);
    }
    word.RequireNoMore();
  }

 private:
  bool ApplyOption(const Word& word) {
    if (word.Is(kRest)) {
      // Replaces the whole pose, so bone words to the left of `rest` are lost. Cues, trails, the
      // strike and the flash stay.
      m_key.pose = RestPose(m_rig);
    } else if (word.Is(kGround)) {
      // Part of the pose, so it carries over to the keys that follow until `rest` puts a new pose
      // in place.
      m_key.pose.grounded = true;
    } else if (word.Is(kEase)) {
      m_key.ease = ReadEase(word);
    } else if (word.Is(kFlash)) {
      m_key.flash = word.Number(kFlash);
    } else if (word.Is(kTrailBone)) {
      // Trails add up, so one key may have several. The bulge falls back to 0 and the width to 26.
      m_key.trails.push_back({word.BoneAt(kTrailBone, m_rig), word.NumberOr(kTrailBulge, 1, 0),
                              word.NumberOr(kTrailWidth, 2, kUsualTrailWidth)});
    } else if (word.Is(kHitAttack)) {
      // A frame strikes with one attack, so a second on the line would take the place of the first. A key may
      // change what its pose strikes with.
      RequireOnce(word, m_linesStrike, "whose frames strike with one attack");
      // The last argument of each read is a position in the word: the attack at 0, the bone at 1,
      // W,H from 2 and X,Y from 4.
      m_key.strike = Strike{static_cast<int>(word.Number(kHitAttack)), word.BoneAt(kHitBone, m_rig, 1),
                            word.PointAt(kHitSize, 2), word.PointOr(kHitShift, 4), word.Where()};
    } else if (word.Is(kBodyBox)) {
      RequireOnce(word, m_linesBody, "whose frames have one body box");
      m_key.body = word.AsBox(kBodyBox);
    } else {
      return false;
    }
    return true;
  }

  bool ApplyCue(const Word& word) {
    // Filled in before the word is known to be a cue, and dropped unless a branch matches. Cues
    // are appended, so they keep the order in which they are written.
    Cue cue;
    cue.place = word.Where();
    if (word.Is(kSound)) {
      cue.kind = Cue::Kind::Sound;
      cue.name = word.Text(kSound);
    } else if (word.Is(kEvent)) {
      cue.kind = Cue::Kind::Event;
      cue.name = word.Text(kEvent);
      // An unknown event is reported, but its cue is still added.
      RequireHeard(word, cue.name);
    } else if (word.Is(kShootProjectile)) {
      cue.kind = Cue::Kind::Shoot;
      cue.name = word.Text(kShootProjectile);
      cue.bone = word.BoneAt(kShootBone, m_rig, 1);
    } else if (word.Is(kDashPixels) || word.Is(kGlideSpeed)) {
      // The later move would take the place of the earlier one at once.
      const bool dashes = word.Is(kDashPixels);
      // Dash and glide share one flag, so a line with one of each is refused too.
      RequireOnce(word, m_linesMove, "which moves the actor once");
      cue.kind = dashes ? Cue::Kind::Dash : Cue::Kind::Glide;
      // The unit depends on the kind: whole pixels of way for a dash, pixels a second for a glide.
      cue.amount = word.Number(dashes ? kDashPixels : kGlideSpeed);
      cue.ticks = static_cast<int>(word.Number(dashes ? kDashTicks : kGlideTicks, 1));
    } else if (word.Is(kAgain)) {
      cue.kind = Cue::Kind::HitAgain;
    } else if (word.Is(kArmour)) {
      cue.kind = Cue::Kind::Armour;
    } else if (word.Is(kUntouchable)) {
      cue.kind = Cue::Kind::Untouchable;
    } else {
      return false;
    }
    m_key.cues.push_back(std::move(cue));
    return true;
  }

  /// What the key's own line writes once, such as its attack, may come but once there.
  void RequireOnce(const Word& word, bool& written, const char* why) {
    // Words from a pose pass freely, so a line may name a pose that strikes and then write its own
    // `hit` over it.
    if (!m_onTheLine) return;
    // Only reports; the caller still stores the second value. `why` ends the sentence of the
    // message.
    if (written) word.Complain(std::string("comes again on one key, ") + why);
    written = true;
  }

  static void RequireHeard(const Word& word, const std::string& name) {
    std::string heard;
    // Collects the names while it searches, so that the complaint can list what would have been
    // right.
    for (const std::string_view event : GameEvent::kHeard) {
      if (event == name) return;
      heard += (heard.empty() ? "" : ", ") + std::string(event);
    }
    word.Complain("is no event that the game listens for: " + heard);
  }

  void ApplyPose(const Word& word, int depth) {
    const auto found = m_rig.poses.find(word.Name());
    if (found == m_rig.poses.end()) return word.Complain("is no pose");
    if (depth == kDeepestPose) return word.Complain("is made of itself");
    // The words take effect at the point where the pose is named: they override what stands before
    // it on the line and are overridden by what comes after. They carry the pose's own place, not
    // that of the key.
    for (const std::string& text : found->second.words)
      Apply(Word(text, found->second.place, m_diagnostics), depth + 1);
  }

  void ApplyToBone(const Word& word) {
    const size_t dot = word.Name().find('.');
    // `pose.bones` must already hold a state for each bone of the rig, as both callers see to.
    // Without a dot, the substring is the whole name.
    BoneState& state = m_key.pose.bones[word.BoneNamed(m_rig, word.Name().substr(0, dot))];
    const std::string field = dot == std::string::npos ? "" : word.Name().substr(dot + 1);
    if (word.IsSwap()) {
      state.swap = word.Text(kBonePart);
      state.swapPlace = word.Where();
    } else if (field.empty()) {
      // Sets offset, angle and scale together. An angle that is left out becomes 0, not what the
      // previous key had; alpha, bend, z and swap are untouched.
      state.offset = word.PointAt(kBoneOffset, 0);
      state.angle = word.NumberOr(kBoneAngle, 2, 0);
      state.scale = word.ScaleOr(kBoneScale, 3);
    } else if (field == SettingOf(kBoneAlpha)) {
      state.alpha = word.Number(kBoneAlpha);
    } else if (field == SettingOf(kBoneBend)) {
      state.bend = word.Number(kBoneBend);
    } else if (field == SettingOf(kBoneZ)) {
      // Once set, this takes the place of the bone's own z in LayOut.
      state.z = word.Number(kBoneZ);
    } else {
      word.Complain("should set alpha, bend or z");
    }
  }

  static Ease ReadEase(const Word& word) {
    const std::string name = word.Text(kEase);
    if (name == "linear") return Ease::Linear;
    if (name == "in") return Ease::In;
    if (name == "out") return Ease::Out;
    // Covers "smooth" itself and whatever else gets through.
    return Ease::Smooth;
  }

  const Rig& m_rig;
  Key& m_key;
  Diagnostics& m_diagnostics;
  bool m_onTheLine = true;  ///< Whether the word is written on the key line, not in a pose that it names.
  // These three are not cleared again, so each key needs a reader of its own.
  bool m_linesStrike = false;
  bool m_linesBody = false;
  bool m_linesMove = false;
};

size_t FindLook(const Rig& rig, const Word& word) {
  for (size_t index = 0; index < rig.looks.size(); ++index) {
    if (rig.looks[index].name == word.Text(kStillLook)) return index;
  }
  word.Complain("names no look");
  // After the complaint, the first look stands in so that reading can go on and find further
  // errors.
  return 0;
}

// Returns false for a word that is no still option, and ReadStill then hands it to the KeyReader.
bool ApplyStillOption(const Rig& rig, const Word& word, Still& still) {
  if (word.Is(kStillLook)) {
    still.look = FindLook(rig, word);
  } else if (word.Is(kStillZoom)) {
    still.zoom = word.Number(kStillZoom);
  } else if (word.Is(kStillFlip)) {
    still.flipped = true;
  } else if (word.Is(kStillFocus) || word.Is(kStillOnly)) {
    // Both words write the same two fields, so the later wins: `focus` after `only` shows the
    // whole figure again.
    still.alone = word.Is(kStillOnly);
    still.focus = word.BoneAt(still.alone ? kStillOnly : kStillFocus, rig);
  } else if (word.Is(kStillAt)) {
    still.at = word.PointAt(kStillAt, 0);
  } else if (word.Is(kStillBack)) {
    still.back = word.Text(kStillBack);
  } else if (word.Is(kStillFront)) {
    still.front = word.Text(kStillFront);
  } else if (word.Is(kStillSilhouette)) {
    still.silhouette = word.Text(kStillSilhouette);
  } else {
    return false;
  }
  return true;
}

/// Replaces the names of poses with their words, so that a pose may also frame a still.
void Expand(const Rig& rig, const std::string& text, int depth, std::vector<std::string>& words) {
  // Needed because KeyReader opens poses by itself but knows no still options, so a `zoom` inside
  // a pose would reach it as an unknown word.
  const auto pose = rig.poses.find(text);
  // At the limit the name is kept as a word. KeyReader then opens it further and, if it goes in
  // circles, complains.
  if (pose == rig.poses.end() || depth == kDeepestPose) return words.push_back(text);
  for (const std::string& inner : pose->second.words) Expand(rig, inner, depth + 1, words);
}

}  // namespace

// One default state for each bone, so that poses and rig share their indices.
Pose RestPose(const Rig& rig) { return {std::vector<BoneState>(rig.bones.size())}; }

Key ReadKey(const Rig& rig, const Line& line, const Pose& previous, Diagnostics& diagnostics) {
  Key key;
  // Only the pose carries over, so a line needs to write just what changes. Cues, trails, strike,
  // body box, flash and ease start afresh.
  key.pose = previous;
  for (size_t index = 0; index < rig.bones.size(); ++index) {
    // A fleeting bone returns to rest on each key, unless the line sets it again.
    if (rig.bones[index].fleeting) key.pose.bones[index] = {};
  }
  // The line must have at least two words, the first being `key`. `4x3` means 3 frames of 4 ticks
  // each.
  const Point timing = Word(line.words[1], line.PlaceOf(1), diagnostics).Extent(kTiming);
  key.ticksPerFrame = static_cast<int>(timing.x);
  key.frames = static_cast<int>(timing.y);

  KeyReader reader(rig, key, diagnostics);
  for (size_t index = 2; index < line.words.size(); ++index)
    reader.Apply(Word(line.words[index], line.PlaceOf(index), diagnostics));
  return key;
}

std::optional<Still> ReadStill(const Rig& rig, Point size, std::string_view text, const Place& place,
                               Diagnostics& diagnostics) {
  constexpr double kUsualGroundLine = 0.94;
  Still still;
  still.size = size;
  // Unless `at` says otherwise, a picture of 200 by 100 puts the feet at 100,94.
  still.at = {size.x / 2, size.y * kUsualGroundLine};

  std::vector<std::string> words;
  for (const std::string& word : SplitWords(text)) Expand(rig, word, 0, words);

  // Kept apart so that HasErrors speaks of this still alone; errors reported earlier elsewhere
  // must not reject it.
  Diagnostics own;
  // Serves only to gather the pose. Cues, strikes or trails that a pose brings along are dropped
  // with it.
  Key key;
  key.pose = RestPose(rig);
  KeyReader reader(rig, key, own);
  for (const std::string& piece : words) {
    const Word word(piece, place, own);
    if (ApplyStillOption(rig, word, still)) {
      word.RequireNoMore();
    } else {
      reader.Apply(word);
    }
  }
  // Comes before the test, so the caller gets the messages even when there is no still.
  diagnostics.Append(own);
  if (own.HasErrors()) return std::nullopt;
  still.pose = std::move(key.pose);
  return still;
}

}  // namespace Pack::Cast
