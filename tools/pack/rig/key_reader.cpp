#include "pack/rig/key_reader.h"

#include "pack/rig/words.h"
#include "qv_code/qv_game/gameplay/game_events.h"

namespace Pack::Cast {
namespace {

constexpr int kDeepestPose = 12;
constexpr double kUsualTrailWidth = 26;

/// Applies words to a key. A pose is no more than a name for some words, so it may hold anything that a key may.
class KeyReader {
 public:
  KeyReader(const Rig& rig, Key& key, Diagnostics& diagnostics) : m_rig(rig), m_key(key), m_diagnostics(diagnostics) {}

  void Apply(const Word& word, int depth = 0) {
    if (ApplyOption(word) || ApplyCue(word)) return;
    if (word.IsBare()) {
      ApplyPose(word, depth);
    } else {
      ApplyToBone(word);
    }
  }

 private:
  bool ApplyOption(const Word& word) {
    const std::string& name = word.Name();
    if (name == "rest") {
      m_key.pose = RestPose(m_rig);
    } else if (name == "ground") {
      m_key.pose.grounded = true;
    } else if (name == "ease") {
      m_key.ease = ReadEase(word);
    } else if (name == "flash") {
      m_key.flash = word.Number();
    } else if (name == "trail") {
      m_key.trails.push_back({word.BoneAt(m_rig), word.NumberOr(1, 0), word.NumberOr(2, kUsualTrailWidth)});
    } else if (name == "hit") {
      m_key.strike = Strike{static_cast<int>(word.Number()), word.BoneAt(m_rig, 1), word.PointAt(2), word.PointOr(4),
                            word.Where()};
    } else if (name == "box") {
      m_key.body = word.AsBox();
    } else {
      return false;
    }
    return true;
  }

  bool ApplyCue(const Word& word) {
    static const std::map<std::string, Cue::Kind> kKinds = {
        {"sound", Cue::Kind::Sound},   {"event", Cue::Kind::Event},
        {"shoot", Cue::Kind::Shoot},   {"dash", Cue::Kind::Dash},
        {"glide", Cue::Kind::Glide},   {"again", Cue::Kind::HitAgain},
        {"armour", Cue::Kind::Armour}, {"untouchable", Cue::Kind::Untouchable}};
    const auto found = kKinds.find(word.Name());
    if (found == kKinds.end()) return false;
    Cue cue;
    cue.kind = found->second;
    cue.place = word.Where();
    if (cue.kind == Cue::Kind::Sound || cue.kind == Cue::Kind::Event || cue.kind == Cue::Kind::Shoot) {
      cue.name = word.Text();
    }
    if (cue.kind == Cue::Kind::Event) RequireHeard(word);
    if (cue.kind == Cue::Kind::Shoot) cue.bone = word.BoneAt(m_rig, 1);
    if (cue.kind == Cue::Kind::Dash || cue.kind == Cue::Kind::Glide) {
      cue.amount = word.Number();
      cue.ticks = static_cast<int>(word.Number(1));
      if (cue.ticks < 1) word.Complain("must last a tick at least");
    }
    m_key.cues.push_back(std::move(cue));
    return true;
  }

  static void RequireHeard(const Word& word) {
    const std::string name = word.Text();
    std::string heard;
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
    for (const std::string& text : found->second.words)
      Apply(Word(text, found->second.place, m_diagnostics), depth + 1);
  }

  void ApplyToBone(const Word& word) {
    const size_t dot = word.Name().find('.');
    BoneState& state = m_key.pose.bones[word.BoneNamed(m_rig, word.Name().substr(0, dot))];
    const std::string field = dot == std::string::npos ? "" : word.Name().substr(dot + 1);
    if (word.IsSwap()) {
      state.swap = word.Text();
      state.swapPlace = word.Where();
    } else if (field.empty()) {
      state.offset = word.PointAt(0);
      state.angle = word.NumberOr(2, 0);
      state.scale = word.ScaleOr(3);
    } else if (field == "alpha") {
      state.alpha = word.Number();
    } else if (field == "bend") {
      state.bend = word.Number();
    } else if (field == "z") {
      state.z = word.Number();
    } else {
      word.Complain("should set alpha, bend or z");
    }
  }

  static Ease ReadEase(const Word& word) {
    const std::string name = word.Text();
    if (name == "linear") return Ease::Linear;
    if (name == "in") return Ease::In;
    if (name == "out") return Ease::Out;
    if (name != "smooth") word.Complain("should be smooth, linear, in or out");
    return Ease::Smooth;
  }

  const Rig& m_rig;
  Key& m_key;
  Diagnostics& m_diagnostics;
};

size_t FindLook(const Rig& rig, const Word& word) {
  for (size_t index = 0; index < rig.looks.size(); ++index) {
    if (rig.looks[index].name == word.Text()) return index;
  }
  word.Complain("names no look");
  return 0;
}

bool ApplyStillOption(const Rig& rig, const Word& word, Still& still) {
  const std::string& name = word.Name();
  if (name == "look") {
    still.look = FindLook(rig, word);
  } else if (name == "zoom") {
    still.zoom = word.Number();
    if (still.zoom <= 0) word.Complain("must be above 0");
  } else if (name == "flip") {
    still.flipped = true;
  } else if (name == "focus" || name == "only") {
    still.focus = word.BoneAt(rig);
    still.alone = name == "only";
  } else if (name == "at") {
    still.at = word.PointAt(0);
  } else if (name == "back") {
    still.back = word.Text();
  } else if (name == "front") {
    still.front = word.Text();
  } else if (name == "silhouette") {
    still.silhouette = word.Text();
  } else {
    return false;
  }
  return true;
}

/// Replaces the names of poses with their words, so that a pose may also frame a still.
void Expand(const Rig& rig, const std::string& text, int depth, std::vector<std::string>& words) {
  const auto pose = rig.poses.find(text);
  if (pose == rig.poses.end() || depth == kDeepestPose) return words.push_back(text);
  for (const std::string& inner : pose->second.words) Expand(rig, inner, depth + 1, words);
}

}  // namespace

Pose RestPose(const Rig& rig) { return {std::vector<BoneState>(rig.bones.size())}; }

Key ReadKey(const Rig& rig, const Line& line, const Pose& previous, Diagnostics& diagnostics) {
  Key key;
  key.pose = previous;
  for (size_t index = 0; index < rig.bones.size(); ++index) {
    if (rig.bones[index].fleeting) key.pose.bones[index] = {};
  }
  const Point timing = Word(line.words[1], line.place, diagnostics).Extent();
  key.ticksPerFrame = static_cast<int>(timing.x);
  key.frames = static_cast<int>(timing.y);

  KeyReader reader(rig, key, diagnostics);
  for (size_t index = 2; index < line.words.size(); ++index)
    reader.Apply(Word(line.words[index], line.place, diagnostics));
  return key;
}

std::optional<Still> ReadStill(const Rig& rig, Point size, std::string_view text, const Place& place,
                               Diagnostics& diagnostics) {
  constexpr double kUsualGroundLine = 0.94;
  Still still;
  still.size = size;
  still.at = {size.x / 2, size.y * kUsualGroundLine};

  std::vector<std::string> words;
  for (const std::string& word : SplitWords(text)) Expand(rig, word, 0, words);

  Diagnostics own;
  Key key;
  key.pose = RestPose(rig);
  KeyReader reader(rig, key, own);
  for (const std::string& piece : words) {
    const Word word(piece, place, own);
    if (!ApplyStillOption(rig, word, still)) reader.Apply(word);
  }
  diagnostics.Append(own);
  if (own.HasErrors()) return std::nullopt;
  still.pose = std::move(key.pose);
  return still;
}

}  // namespace Pack::Cast
