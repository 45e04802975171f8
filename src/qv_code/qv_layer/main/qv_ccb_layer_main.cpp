/*
 * Runs the main menu: the player's name and level, the buttons to the other screens, and the
 * puzzle with its reward. CheckLayer shows what the record holds, and CheckPuzzle then replaces
 * the pieces with the whole picture once all are there. The first full puzzle plays a timeline,
 * whose end opens the reward popup, whose callback saves that it is done. Both checks run again
 * when a message asks this layer to update.
 */
#include "qv_code/qv_layer/main/qv_ccb_layer_main.h"

#include "action/messages/menu_messages.h"
#include "platform/engine/label.h"
#include "qv_code/qv_game/managers/platform_bridge.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_sound_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/player/qv_user_config.h"
#include "qv_code/qv_game/rules/gates.h"
#include "qv_code/qv_layer/common/qv_reward_popup.h"
#include "qv_code/qv_layer/common/qv_sprite.h"
#include "qv_code/qv_layer/common/qv_user_info.h"
#include "qv_code/qv_layer/common/screen.h"

namespace {

constexpr Reward kPuzzleReward{AssetType::Ruby, 30};

constexpr const char* kPuzzleTimeline = "puzzle_fx";
constexpr std::string_view kAwaited[] = {kPuzzleTimeline};

const bool kRegistered = Engine::registerLoader<qvCCBLayerMain>("CCBLayerMainLoader", {.awaited = kAwaited});

void AskForReviewOnce() {
  if (!AreChallengesOpen() || UserConfig().IsReviewed) return;
  // Saved before the popup opens, so that the question is not asked again even if the game ends
  // while it is open.
  UserConfig().IsReviewed = true;
  UserConfig().SaveUserConfig();
  PlatformBridge::ShowReviewPopup();
}

}  // namespace

void qvCCBLayerMain::DeclareBindings(Engine::Bindings& bind) {
  LayerWithUserBar::DeclareBindings(bind);
  m_entries.DeclareBindings(bind, "sprNew%d");
  bind.Member("labelNickname", m_nickname);
  bind.Member("labelLevel", m_level);
  bind.Member(kLevelBar, m_expBar);
  bind.Member("sprLockRank", m_challengeLock);
  bind.Member(kWholePicture, m_wholePicture);
  bind.Members("sprPumoPuzzlePart%d", m_pieces);
  bind.Member("sprTest", m_downloadedPicture);
  bind.Selector("onSceneWorld", &qvCCBLayerMain::onSceneWorld);
  bind.Selector("onSceneRank", &qvCCBLayerMain::onSceneRank);
  bind.Selector("onSceneSlot", &qvCCBLayerMain::onSceneSlot);
  bind.Selector("onSceneSkill", &qvCCBLayerMain::onSceneSkill);
  bind.Selector("onSceneInven", &qvCCBLayerMain::onSceneInven);
}

void qvCCBLayerMain::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  m_userBar->HideHealthAndLevel();
  ShowPlayer();
  CheckLayer();
}

// The puzzle waits for the end of the transition, so that its celebration does not start while the
// screen is still coming in.
void qvCCBLayerMain::onEnterTransitionDidFinish() {
  CheckPuzzle();
  AskForReviewOnce();
}

void qvCCBLayerMain::OnSceneExit() {
  // A celebration would run on while the screen fades out. It is held again at the next visit instead.
  GetAnimMgr()->setCompletionCallback(nullptr);
}

bool qvCCBLayerMain::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  // The message carries the id of the layer it is meant for; one for another layer is passed over
  // here.
  if (const auto* update = message->As<ActionGame::UpdateLayer>(); update && update->layerId == kLayerId) {
    CheckLayer();
    CheckPuzzle();
  } else if (const auto* picture = message->As<ActionGame::NotifyLoadingImg>()) {
    const Util::String storedName = "pic_" + picture->picId + ".jpg";
    m_downloadedPicture->initWithUrl(picture->url.AsCharPtr(), storedName.AsCharPtr());
  }
  // The bar hears every message, also those handled above, and its answer alone decides whether
  // the message counts as consumed.
  return m_userBar && m_userBar->HandleMessage(message);
}

void qvCCBLayerMain::ShowPlayer() {
  const qvInfoUser& player = PlayerRecord();
  // A player without a nickname goes by the hero's name, which the layout has there.
  if (!player.Nickname.IsEmpty()) m_nickname->setString(player.Nickname);
  m_level->setString(Util::String::FromInt(player.UserLevel));
  m_expBar->setScaleX(player.GetLevelProgress());
}

void qvCCBLayerMain::CheckLayer() {
  m_entries.Refresh();
  m_challengeLock->setVisible(!AreChallengesOpen());
  for (int piece = 0; piece < kPuzzlePieceCount; ++piece) {
    // The pieces are numbered from 0, in the order in which they are bound.
    m_pieces[piece]->setVisible(PlayerRecord().Puzzles.Contains(piece));
  }
}

// Must come after CheckLayer, which makes the single pieces visible again that are hidden here.
void qvCCBLayerMain::CheckPuzzle() {
  if (PlayerRecord().Puzzles.Size() != kPuzzlePieceCount) return;
  for (Engine::Sprite* piece : m_pieces) piece->setVisible(false);
  m_wholePicture->setVisible(true);
  // The saved flag says that the reward was dealt with at some time; m_hasCelebrated lasts as long
  // as this layer, and keeps an update from starting the celebration a second time.
  if (UserConfig().CheekPuzzleComplete || m_hasCelebrated) return;

  m_hasCelebrated = true;
  PlayAnim(kPuzzleTimeline);
  // The callback holds a bare pointer to this layer, which is one more reason that OnSceneExit
  // takes it away.
  GetAnimMgr()->setCompletionCallback([this] { OnFinishPuzzleFx(); });
}

void qvCCBLayerMain::OnFinishPuzzleFx() {
  // Taken off first, so that the end of a later timeline does not open the popup again.
  GetAnimMgr()->setCompletionCallback(nullptr);
  // The flag is set in the callback and not before. If the player leaves before it has run, the
  // next visit celebrates anew and the reward is not lost.
  qvRewardPopup::Show(kPuzzleReward, [] {
    UserConfig().CheekPuzzleComplete = true;
    UserConfig().SaveUserConfig();
  });
}

void qvCCBLayerMain::onSceneWorld() { Screen::ChangeTo(SceneName::kWorld); }
void qvCCBLayerMain::onSceneSlot() { Screen::OpenSlotMachine(); }
void qvCCBLayerMain::onSceneInven() { Screen::OpenInventory(); }

void qvCCBLayerMain::onSceneRank() {
  // The button stays usable under its lock, and a tap then tells what has to be done first.
  if (!AreChallengesOpen()) return qvUtilManager::ShowCommonPopup(Popup::ClearFirstWorld);
  Screen::ChangeTo(SceneName::kChallenge);
}

void qvCCBLayerMain::onSceneSkill() {
  Sounds().PlayDataFX(kFxButtonYes.Name());
  Screen::ChangeTo(SceneName::kSkill);
}
