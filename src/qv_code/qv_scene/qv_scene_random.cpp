/*
 * Adds one thing to the plain layout screen: it listens for popup answers and opens the shop when
 * the player says yes to the popup about a missing token.
 */
#include "action/messages/menu_messages.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_layer/draw/qv_ccb_layer_random.h"
#include "qv_code/qv_scene/qv_scene_of_layout.h"

/// The screen on which a token is traded for a random item.
class qvSceneRandom : public qvSceneOfLayout<kDrawLayout, Music::kDraw> {
  PUMO_CLASS(qvSceneRandom, qvSceneOfLayout);

 public:
  void SetupAcceptedMessages() override {
    Super::SetupAcceptedMessages();
    Accept<&qvSceneRandom::OnPopupReturn>();
  }

 private:
  static constexpr int kTokenShopTab = 0;

  void OnPopupReturn(const ActionGame::NotifyPopupReturn& reply) {
    // Any other popup or answer leaves the player on this screen.
    if (reply.popupId == Popup::NoToken && reply.answer == PopupAnswer::Yes) Screen::OpenShop(kTokenShopTab);
  }
};

PUMO_REGISTER(qvSceneRandom);
