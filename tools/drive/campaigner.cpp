/*
 * Plays the campaign onward from the main menu by tapping the game's buttons. Advance finds the
 * first uncleared stage, then repeats a round of entering it, fighting, reading the story and
 * returning to the menu, until a try was good enough or the tries run out. A step that cannot be
 * done gives false, which ends the chain of steps after it. A round has to end at the main menu,
 * because EnterStage begins with a button there.
 */
#include "drive/campaigner.h"

#include <cstdio>

#include "drive/screen_steps.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"

namespace Drive {
namespace {

constexpr int kWorldStageCount = kWorldCount * kStagesPerWorld;
constexpr int kMiddleBox = 1;
constexpr Engine::Vec2 kMiddleOfScreen{568, 320};
/// More steps than any story has pages, or any screen popups: a guard against going round for ever.
constexpr int kMostSteps = 200;

/// Counted through all the worlds; `kWorldStageCount` when there is none.
int FindFirstUncleared() {
  int index = 0;
  for (; index < kWorldStageCount; ++index) {
    const qvInfoWorldUnit* world = PlayerRecord().Worlds->Find(index / kStagesPerWorld);
    // A world without an entry in the record counts as uncleared. Index kStagesPerWorld is the
    // first stage of the second world.
    if (!world || !world->IsCleared(index % kStagesPerWorld)) break;
  }
  return index;
}

}  // namespace

void Campaigner::Advance(int mostTries, int fewestStars) {
  const int index = FindFirstUncleared();
  if (index == kWorldStageCount) return void(m_run.Fail("every stage is cleared"));

  bool hasEnoughStars = false;
  for (int tryNumber = 1; tryNumber <= mostTries; ++tryNumber) {
    if (!EnterStage(index / kStagesPerWorld, index % kStagesPerWorld)) return;
    const int stars = PlayStage(tryNumber);
    // Kept over the tries: if the first one earns enough stars but the final stage is then lost, a
    // later try needs no more than a win here and in the final stage.
    hasEnoughStars |= stars >= fewestStars;
    // The only way to the final stage is through the one before.
    const bool goesOn = stars > 0 && index == kWorldStageCount - 1;
    // For other stages goesOn is false, so nothing after it is evaluated and the stage is not held
    // up.
    const bool isHeldUp = goesOn && !(ReadStory() && AwaitScene(m_run, SceneName::kInGame) && PlayStage(tryNumber) > 0);
    if (!ReadStory() || !ReturnToMenu() || (hasEnoughStars && !isHeldUp)) return;
  }
  m_run.Fail("no try was good enough");
}

bool Campaigner::EnterStage(int world, int stage) {
  return TapInto(m_run, "onSceneWorld", SceneName::kWorld) &&
         TapInto(m_run, "onEnterWorld", SceneName::kSelect, world) && ClosePopups() &&
         TapAndSettle(m_run, "onSelectStage", stage) && TapButton(m_run, "OnStart") &&
         AwaitScene(m_run, SceneName::kInGame);
}

int Campaigner::PlayStage(int tryNumber) {
  const int level = PlayerRecord().UserLevel;
  Fighter fighter(m_run, m_style);
  if (!fighter.Play(Fighter::kLongestFightSeconds)) return m_run.Fail("the fight did not end");

  const qvInfoResult& result = StageResult();
  // A defeat counts as 0 stars, whatever the result holds.
  const int stars = result.IsClear ? result.Stars : 0;
  std::printf("stage %d  level %2d  try %d  %3.0f s  stars %d  lowest health %3d %%\n", Levels().GetCurrentStageId(),
              level, tryNumber, result.ClearSec, stars, fighter.GetLowestHealth());

  m_run.Wait(kSettleSeconds);
  // The boxes are tapped only after a win. The button that leaves the result may take a while to
  // appear, hence the wait that follows.
  if (stars > 0) TapButton(m_run, "onSelect", kMiddleBox);
  m_run.WaitUntil([this] { return HasButton(m_run, "onNext"); }, kPatienceSeconds);
  m_run.Wait(kSettleSeconds);
  return TapAndSettle(m_run, "onNext") ? stars : 0;
}

// Taps through cut scenes until another scene has settled. An empty name means that no scene has
// settled yet, so the loop just waits on.
bool Campaigner::ReadStory() {
  for (int step = 0; step < kMostSteps && m_run.Wait(kSettleSeconds); ++step) {
    const std::string scene = m_run.GetSettledScene();
    if (scene == SceneName::kCut) {
      m_run.Tap(kMiddleOfScreen);
    } else if (!scene.empty()) {
      return true;
    }
  }
  return m_run.Fail("the story does not end");
}

bool Campaigner::ReturnToMenu() {
  // The checks follow the way back, from the stage list to the worlds to the main menu, so that
  // leaving one screen leads into the check for the next.
  if (m_run.GetSettledScene() == SceneName::kSelect) {
    while (ClosePopups() && HasButton(m_run, "onRevRewardStar")) TapAndSettle(m_run, "onRevRewardStar");
    if (!TapInto(m_run, "onBack", SceneName::kWorld)) return false;
  }
  if (m_run.GetSettledScene() == SceneName::kWorld) {
    if (!ClosePopups() || !TapInto(m_run, "onBack", SceneName::kMain)) return false;
  }
  if (!AwaitScene(m_run, SceneName::kMain) || !ClosePopups()) return false;
  // The finished puzzle pays only after its animation.
  return PlayerRecord().Puzzles.Size() < kPuzzlePieceCount || (m_run.Wait(kPatienceSeconds) && ClosePopups());
}

bool Campaigner::ClosePopups() {
  for (int step = 0; step < kMostSteps && m_run.Wait(kSettleSeconds); ++step) {
    // Looked up anew in each round, since closing one popup can bring up another.
    if (!HasButton(m_run, "onOk") && !HasButton(m_run, "onClose")) return true;
    TapButton(m_run, HasButton(m_run, "onOk") ? "onOk" : "onClose");
  }
  return m_run.Fail("the popups do not end");
}

}  // namespace Drive
