#include "action/messages/menu_messages.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_scene/qv_scene_base.h"

class qvSceneLayerRandom : public qvSceneLayerBase {
 public:
  void CreateCCBLayer() override {
    AddOwnLayers({"ccb_data/gacha.ccbi"});
    qvSceneLayerBase::CreateCCBLayer();
  }
};

/// The screen on which a token is traded for a random item.
class qvSceneRandom : public qvSceneBase {
  PUMO_CLASS(qvSceneRandom, qvSceneBase);

 public:
  void OnEnter(const Util::String& from) override { EnterMenu<qvSceneLayerRandom>(from, Music::kDraw); }
  void SetupAcceptedMessages() override {
    Super::SetupAcceptedMessages();
    Accept<&qvSceneRandom::OnPopupReturn>();
  }

 private:
  static constexpr int kTokenShopTab = 0;

  void OnPopupReturn(const ActionGame::NotifyPopupReturn& reply) {
    if (reply.popupId == Popup::NoToken && reply.answer == PopupAnswer::Yes) Screen::OpenShop(kTokenShopTab);
  }
};

PUMO_REGISTER(qvSceneRandom);
