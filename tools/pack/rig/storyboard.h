#pragma once

#include <string>
#include <vector>

#include "pack/rig/figure.h"

namespace Pack::Cast {

/// One frame as the game plays it. Boxes are measured from the feet.
struct Frame {
  /// An index into the storyboard's pictures.
  size_t picture = 0;
  int ticks = 1;
  Box body;
  Box attackBox;
  int attack = kNoAttack;
};

struct Notify {
  enum class Kind { ChangeAttack, ResetHits, Sound, Event, Shoot, Move, Armour, Untouchable };
  Kind kind = Kind::Sound;
  /// In hundredths of a second.
  int time = 0;
  std::string name = {};
  int attack = kNoAttack;
  /// A move's speed, and its change per second.
  double speed = 0;
  double acceleration = 0;
  /// Where a shot starts, from the feet, and the frame that shows at the time.
  Point muzzle = {};
  size_t frame = 0;
  /// The key that writes it, where a rule names it; empty for what the animation itself makes.
  Place place = {};
};

struct Clip {
  const Animation* animation = nullptr;
  std::vector<Frame> frames;
  /// In order of time.
  std::vector<Notify> notifies;
};

struct Picture {
  /// The animation and frame that first show it, as in walk_02.
  std::string name;
  Figure figure;
};

/// Every animation of a rig worked out frame by frame, but not yet painted. Frames that look alike share a picture.
/// It points into its rig.
struct Storyboard {
  std::vector<Clip> clips;
  std::vector<Picture> pictures;
};

Storyboard MakeStoryboard(const Rig& rig);

/// The Delay that holds a frame for so many ticks: the game moves on in the first tick that exceeds it.
inline double DelayOf(int ticks) { return (ticks - 0.5) / kTicksPerSecond; }

}  // namespace Pack::Cast
