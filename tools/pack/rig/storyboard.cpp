#include "pack/rig/storyboard.h"

#include "action/runtime/states/state_names.h"

namespace Pack::Cast {
namespace {

/// The notify time that has just passed when a tick comes. The game fires a tick's notifies before it changes frame.
int TimeOf(int tick) { return tick == 0 ? 0 : (tick * 100 - 10) / kTicksPerSecond; }

class ClipMaker {
 public:
  ClipMaker(const Rig& rig, const Animation& animation, std::vector<Picture>& pictures)
      : m_rig(rig), m_animation(animation), m_pictures(pictures) {
    m_clip.animation = &animation;
  }

  Clip Make() {
    const std::vector<Key>& keys = m_animation.keys;
    const Pose* previous = m_animation.loops ? &keys.back().pose : &StartingPose();
    for (const Key& key : keys) {
      AddKey(*previous, key);
      previous = &key.pose;
    }
    std::stable_sort(m_clip.notifies.begin(), m_clip.notifies.end(),
                     [](const Notify& a, const Notify& b) { return a.time < b.time; });
    return std::move(m_clip);
  }

 private:
  /// A character starts every action from its idle pose.
  const Pose& StartingPose() const {
    for (const Animation& animation : m_rig.animations) {
      if (animation.name == ActorAnim::kIdle.name) return animation.keys.back().pose;
    }
    return m_animation.keys.front().pose;
  }

  void AddKey(const Pose& previous, const Key& key) {
    if (key.strike) ChooseAttack(key.strike->attack);
    const Placement before = PlaceBones(m_rig, previous);
    std::vector<Swoosh> swooshes;
    for (const Trail& trail : key.trails) swooshes.push_back({trail, before[trail.bone].origin});

    for (int step = 1; step <= key.frames; ++step) {
      const Pose pose = Blend(previous, key.pose, static_cast<double>(step) / key.frames, key.ease);
      const Placement placement = PlaceBones(m_rig, pose);
      if (step == 1) {
        for (const Cue& cue : key.cues) AddCue(cue, placement);
      }
      Figure figure = LayOut(m_rig, pose, placement, swooshes);
      figure.flash = key.flash;
      Frame frame{Intern(std::move(figure)), key.ticksPerFrame, key.body.value_or(BodyBox(m_rig, placement)), {}};
      if (key.strike) {
        frame.attack = key.strike->attack;
        frame.attackBox = AttackBox(m_rig, placement, *key.strike);
      }
      m_clip.frames.push_back(frame);
      m_tick += key.ticksPerFrame;
    }
  }

  /// The first attack id sticks to an actor, so an attack opens with a notify that replaces it. Only the very first
  /// notify comes before the first frame's boxes.
  void ChooseAttack(int attack) {
    if (attack == m_attack) return;
    Notify change{Notify::Kind::ChangeAttack};
    change.attack = attack;
    if (m_attack == kNoAttack) {
      m_clip.notifies.insert(m_clip.notifies.begin(), change);
    } else {
      change.time = TimeOf(m_tick);
      m_clip.notifies.push_back(change);
      Add(Notify::Kind::ResetHits);
    }
    m_attack = attack;
  }

  void AddCue(const Cue& cue, const Placement& placement) {
    switch (cue.kind) {
      case Cue::Kind::Sound: Add(Notify::Kind::Sound).name = cue.name; break;
      case Cue::Kind::Event: Add(Notify::Kind::Event).name = cue.name; break;
      case Cue::Kind::Shoot: AddShot(cue.name, placement[cue.bone].origin); break;
      case Cue::Kind::Dash: AddMove(2 * cue.amount * kTicksPerSecond / cue.ticks, cue.ticks, true, cue.place); break;
      case Cue::Kind::Glide: AddMove(cue.amount, cue.ticks, false, cue.place); break;
      case Cue::Kind::HitAgain: Add(Notify::Kind::ResetHits); break;
      case Cue::Kind::Armour: Add(Notify::Kind::Armour); break;
      case Cue::Kind::Untouchable: Add(Notify::Kind::Untouchable); break;
    }
  }

  /// A shot's place is read against the frame on screen, so it waits a tick for its frame to show.
  void AddShot(const std::string& projectile, Point muzzle) {
    Notify& shot = Add(Notify::Kind::Shoot, 1);
    shot.name = projectile;
    shot.muzzle = muzzle;
    shot.frame = m_clip.frames.size();
  }

  /// A slowing move would run on backwards, so every move ends with a stop.
  void AddMove(double speed, int ticks, bool slows, const Place& place) {
    Notify& start = Add(Notify::Kind::Move);
    start.speed = speed;
    start.place = place;
    start.acceleration = slows ? -speed * kTicksPerSecond / ticks : 0;
    Add(Notify::Kind::Move, ticks);
  }

  Notify& Add(Notify::Kind kind, int ticksLater = 0) {
    return m_clip.notifies.emplace_back(Notify{kind, TimeOf(m_tick + ticksLater)});
  }

  size_t Intern(Figure figure) {
    for (size_t index = 0; index < m_pictures.size(); ++index) {
      if (m_pictures[index].figure == figure) return index;
    }
    const size_t number = m_clip.frames.size();
    m_pictures.push_back({m_animation.name + (number < 10 ? "_0" : "_") + std::to_string(number), std::move(figure)});
    return m_pictures.size() - 1;
  }

  const Rig& m_rig;
  const Animation& m_animation;
  std::vector<Picture>& m_pictures;
  Clip m_clip;
  int m_tick = 0;
  int m_attack = kNoAttack;
};

}  // namespace

Storyboard MakeStoryboard(const Rig& rig) {
  Storyboard storyboard;
  for (const Animation& animation : rig.animations) {
    storyboard.clips.push_back(ClipMaker(rig, animation, storyboard.pictures).Make());
  }
  return storyboard;
}

}  // namespace Pack::Cast
