/*
 * Plays a stage for a bot by holding a direction key with one hand and tapping with the other.
 * Play hands a callback to the run's WaitUntil; the callback tracks health, notices the end, and
 * passes control to AnswerHint while a tutorial hint shows, or else to Act. Act picks a target
 * through the Choose methods, which read the live game objects afresh, and Engage turns the choice
 * into Hold and Press. These share m_held, m_pressed and m_pressFrame, which mirror the keys that
 * are down, so key changes in a fight have to go through them.
 */
#include "drive/fighter.h"

#include <algorithm>
#include <cmath>

#include "action/runtime/components/cmp_status.h"
#include "action/runtime/states/cmp_state_manager.h"
#include "action/runtime/states/cmp_state_skill.h"
#include "action/runtime/states/state_names.h"
#include "drive/values.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_game/data/tutorial_table.h"
#include "qv_code/qv_game/gameplay/characters.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_layer/ingame/qv_ccb_layer_play.h"
#include "qv_code/qv_layer/tutorial/qv_tutorial.h"
#include "qv_code/qv_scene/qv_scene_in_game.h"
#include "qv_code/qv_scene/qv_scene_tutorial.h"

namespace Drive {
namespace {

using Engine::KeyCode;
using Game::GameObject;

// Fields left out keep the defaults of FightStyle: expert decides on every frame, casual on every
// 17th. reactionFrames must not be 0, since Play divides by it.
constexpr FightStyle kStyles[] = {
    {.name = "expert", .usesSkills = true, .dodges = true},
    {.name = "casual", .usesSkills = true, .bonesDetour = 350, .reactionFrames = 17},
    {.name = "plain", .turns = false, .reactionFrames = 12},
    {.name = "still", .moves = false},
};

constexpr KeyCode kAttackKey = KeyCode::A;
constexpr KeyCode kEvadeKey = KeyCode::Space;
// The index is the skill slot that ChooseSkill asks for, so the order matters.
constexpr KeyCode kSkillKeys[] = {KeyCode::S, KeyCode::D, KeyCode::F};

// Five taps a second.
constexpr int kPressFrames = 6;
constexpr int kTapFrames = 12;
constexpr double kReadingSeconds = 0.5;

// Pixels.
constexpr float kPunchReach = 125;
constexpr float kBlowReach = 210;
constexpr float kSafeDistance = 300;
/// A skill is aimed well within its range, since the foe moves.
constexpr float kShareOfSkillRange = 0.85f;

// A foe's blow lands about half a second after it starts, and a dodge counters only at its very beginning.
constexpr float kEarliestDodge = 0.3f;
constexpr float kLatestDodge = 0.5f;

template <class Layer>
const Layer* FindShownLayer(int id) {
  const auto* layer = Screen::GetLayer<Layer>(id);
  return layer && layer->isVisible() ? layer : nullptr;
}

// An empty name means that no scene is settled, which is no end. Any scene but the stage and the
// tutorial is one, so Play called there returns true before a single frame.
bool IsOver(const std::string& scene) {
  if (scene != SceneName::kInGame) return !scene.empty() && scene != SceneName::kTutorial;
  return FindShownLayer<qvCCBLayerBase>(InGameLayer::kTreasureBoxes) ||
         FindShownLayer<qvCCBLayerBase>(InGameLayer::kResult) ||
         FindShownLayer<qvCCBLayerBase>(InGameLayer::kChallengeResult);
}

bool IsTutorial() { return Levels().GetRollType() == RoleType::Tutorial; }
/// The tutorial hands out the controls one at a time.
bool IsAllowed(InputId input) {
  return !IsTutorial() || Screen::GetLayer<qvCCBLayerPlay>(TutorialLayer::kHud)->IsInputEnabled(input);
}

GameObject* FindObject(int id) { return BaseGameFeature::GameObjectManager::Instance()->FindGameObject(id); }
const CmpStateManager& StatesOf(const GameObject& actor) { return *actor.FindGameComponent<CmpStateManager>(); }
bool IsAlive(const GameObject& actor) { return actor.FindGameComponent<CmpStatus>()->GetHealth() > 0; }
bool IsFree(const GameObject& actor) { return StatesOf(actor).GetCurrentStateName() == StateName::kMove; }
float Gap(const GameObject& a, const GameObject& b) { return std::abs(OffsetBetween(a, b)); }
bool Faces(const GameObject& a, const GameObject& b) {
  return DistanceAhead(a.GetState(), b.GetState().position.x) >= 0;
}
KeyCode Towards(const GameObject& a, const GameObject& b) {
  return OffsetBetween(a, b) < 0 ? KeyCode::Left : KeyCode::Right;
}

/// The object of that kind with the lowest cost; those without a cost are passed over.
template <class Cost>
const GameObject* FindCheapest(ObjectKind kind, Cost cost) {
  const GameObject* best = nullptr;
  float lowest = 0;
  BaseGameFeature::GameObjectManager::Instance()->ForEachGameObject([&](const GameObject& object) {
    const std::optional<float> price = object.GetKind() == kind ? cost(object) : std::nullopt;
    if (!price || (best && *price >= lowest)) return;
    best = &object;
    lowest = *price;
  });
  return best;
}

}  // namespace

const FightStyle* FightStyle::Find(std::string_view name) {
  const FightStyle* found = std::ranges::find(kStyles, name, &FightStyle::name);
  return found == std::end(kStyles) ? nullptr : found;
}

bool Fighter::Play(double seconds) {
  const auto playFrame = [this] {
    const std::string scene = m_run.GetSettledScene();
    const int64_t frame = m_run.GetHost().frameCount();
    if (frame - m_pressFrame >= kPressFrames) LiftFinger();
    // In whole percent without the fraction: 1 of 250 points gives 0, so 0 need not mean defeat.
    // The 1 keeps a maximum of 0 from dividing by zero.
    m_lowestHealth = std::min(m_lowestHealth, 100 * PlayerRecord().HP / std::max(PlayerRecord().MaxHP, 1));
    if (scene.empty() || IsOver(scene) || !m_style.moves) return IsOver(scene);

    if (const auto* hint = scene == SceneName::kTutorial ? FindShownLayer<qvTutorial>(TutorialLayer::kHint) : nullptr) {
      // This plays frames of its own inside the callback, and they do not count against the
      // seconds of Play.
      AnswerHint(*hint);
    } else if (Levels().IsRunning() && FindObject(Levels().GetPlayerId()) && frame % m_style.reactionFrames == 0) {
      Act();
    }
    return false;
  };
  const bool isOver = m_run.WaitUntil(playFrame, seconds);
  // Reached on success, timeout and failure alike, so that neither hand leaves a key down after
  // the fight.
  Hold(std::nullopt);
  LiftFinger();
  return isOver;
}

// The lookup is not tested here. Play asks for the same object before it calls Act, which covers
// the helpers that Act uses.
GameObject& Fighter::Hero() const { return *FindObject(Levels().GetPlayerId()); }

const GameObject* Fighter::ChooseFoe() const {
  const GameObject* ward =
      Levels().GetRollType() == RoleType::Defence ? FindObject(Levels().GetCompanionId()) : nullptr;
  // A fallen foe at 100 costs 400 and loses to a standing one at 350. With a companion to defend,
  // a foe 200 from the hero and 50 from the companion costs 250 and beats one at 100 and 400,
  // which costs 500.
  return FindCheapest(ObjectKind::Character, [&](const GameObject& other) -> std::optional<float> {
    if (!IsOpponent(Hero(), other) || !IsAlive(other)) return std::nullopt;
    // One who lies on the ground can wait, and one who is after the companion cannot.
    return Gap(Hero(), other) + (other.GetState().wallHit ? kSafeDistance : 0) + (ward ? Gap(*ward, other) : 0);
  });
}

const GameObject* Fighter::ChoosePickUp() const {
  // The clocks of an endless run are worth any style's while.
  const bool isEndless = Levels().GetRollType() == RoleType::Infinite;
  // In an endless run expert's detour of 0 becomes 300, while casual's 350 stays. Elsewhere 0
  // rules out every item, as no gap is below it.
  const float detour = isEndless ? std::max(m_style.bonesDetour, kSafeDistance) : m_style.bonesDetour;
  return FindCheapest(ObjectKind::Item, [&](const GameObject& item) {
    return Gap(Hero(), item) < detour ? std::optional(Gap(Hero(), item)) : std::nullopt;
  });
}

bool Fighter::IsAboutToBeHit() const {
  bool isThreatened = false;
  ForEachCharacter(Hero(), Allegiance::Opponents, [&](const GameObject& foe) {
    const float windUp = StatesOf(foe).GetStateTime();
    // The window is 0.2 seconds, about 12 frames, so a style that dodges needs a shorter reaction
    // than that or it can miss the moment.
    isThreatened |= foe.GetState().skillActive && windUp > kEarliestDodge && windUp < kLatestDodge &&
                    Faces(foe, Hero()) && Gap(foe, Hero()) < kBlowReach;
  });
  return isThreatened;
}

std::optional<KeyCode> Fighter::ChooseSkill(const GameObject& foe) const {
  const CmpStatus& status = *foe.FindGameComponent<CmpStatus>();
  if (!m_style.usesSkills || !IsAllowed(InputId::Skill1)) return std::nullopt;
  if (!Faces(Hero(), foe) || foe.GetState().wallHit) return std::nullopt;
  if (status.GetDefenceType() == DefenceType::Indestructible) return std::nullopt;
  for (int slot = 0; slot < std::ssize(kSkillKeys); ++slot) {
    const CmpStateSkill* skill = StatesOf(Hero()).GetSkillInSlot(slot);
    // The first slot that fits wins, whatever the later ones hold. A range of 400 counts as 340
    // here.
    if (skill && skill->IsReady() && Gap(Hero(), foe) < skill->SkillRange * kShareOfSkillRange) return kSkillKeys[slot];
  }
  return std::nullopt;
}

void Fighter::Act() {
  const GameObject* foe = ChooseFoe();
  // The order is the priority. A grab or a dodge returns before any Hold, so the direction key
  // stays as it was.
  if (StatesOf(Hero()).GetCurrentStateName() == StateName::kGrabAttack) return Press(kAttackKey);
  if (m_style.dodges && !IsTutorial() && IsFree(Hero()) && IsAboutToBeHit()) return Press(kEvadeKey);

  const bool isSafe = !foe || Gap(Hero(), *foe) > kSafeDistance;
  if (const GameObject* pickUp = isSafe && m_style.turns ? ChoosePickUp() : nullptr)
    return Hold(Towards(Hero(), *pickUp));
  if (foe) return Engage(*foe);
  const GameObject* companion = FindObject(Levels().GetCompanionId());
  Hold(companion && m_style.turns ? Towards(Hero(), *companion) : KeyCode::Right);
}

void Fighter::Engage(const GameObject& foe) {
  // A foe close behind a turning hero is not in reach, so the Hold below heads towards it instead
  // of punching the air. A style without turns punches at a foe within 125 pixels on either side.
  const bool isInReach = Gap(Hero(), foe) < kPunchReach && (Faces(Hero(), foe) || !m_style.turns);
  // A lesson begins where the hero gets to, which can be beyond its enemies.
  const bool pressesOn = !m_style.turns || !IsAllowed(InputId::Attack);
  if (pressesOn) {
    Hold(KeyCode::Right);
  } else {
    Hold(isInReach ? std::nullopt : std::optional(Towards(Hero(), foe)));
  }

  if (const std::optional<KeyCode> skill = IsFree(Hero()) ? ChooseSkill(foe) : std::nullopt) return Press(*skill);
  if (isInReach) Press(kAttackKey);
}

void Fighter::AnswerHint(const qvTutorial& hint) {
  Hold(std::nullopt);
  LiftFinger();
  m_run.Wait(kReadingSeconds);
  const qvDataTutorial* row = DesignTable<qvDataTutorialList>().Find(hint.GetStep());
  // Without a row or an area to touch, Enter answers the hint. Otherwise the tap goes to the
  // middle of the area: 100, 200, 300, 260 gives the point 200, 230.
  if (!row || row->InputRect == Math::float4()) return void(m_run.HoldKey(KeyCode::Enter, 0));
  const auto [left, top, right, bottom] = row->InputRect;
  m_run.Tap({(left + right) / 2, (top + bottom) / 2});
}

// The old key goes up before the new one goes down, so this hand never holds two directions.
// Asking for the same direction again sends nothing.
void Fighter::Hold(std::optional<KeyCode> direction) {
  if (direction == m_held) return;
  if (m_held) m_run.GetHost().keyUp(*m_held);
  if (direction) m_run.GetHost().keyDown(*direction);
  m_held = direction;
}

// After an attack at frame 100, Play lifts the key from 106 on and the next attack is taken from
// 112 on. A skill or dodge in between delays it further, since all keys share m_pressFrame. A
// press that comes too early is dropped, not queued.
void Fighter::Press(KeyCode key) {
  const int64_t frame = m_run.GetHost().frameCount();
  // Another finger is ready at once for any key but the one that drums.
  if (m_pressed == key || (key == kAttackKey && frame - m_pressFrame < kTapFrames)) return;
  LiftFinger();
  m_run.GetHost().keyDown(key);
  m_pressed = key;
  m_pressFrame = frame;
}

void Fighter::LiftFinger() {
  if (m_pressed) m_run.GetHost().keyUp(*m_pressed);
  m_pressed.reset();
}

}  // namespace Drive
