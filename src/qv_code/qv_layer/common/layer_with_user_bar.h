#pragma once

#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

class qvUserInfo;

/// The main layer of a menu screen, with the user bar as its member "CCBUserInfo". It passes frames and messages on to
/// the bar, and consumes none. Overrides call these.
class LayerWithUserBar : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;
  void InitLayer() override { setVisible(true); }
  void UpdateLayer(float dt) override;
  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;

 protected:
  qvUserInfo* m_userBar = nullptr;
};
