#pragma once

#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

/// One page of the story. Its timeline plays by itself, and the first touch after its end turns the page.
class qvCutscene : public qvCCBLayerBase {
 public:
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  bool onTouchBegan(Engine::Touch*, Engine::Event*) override;

  /// Its timeline calls this when it has ended.
  void OnAnimEnd();
  bool IsTurned() const { return m_isTurned; }

 private:
  bool m_hasPlayed = false;
  bool m_isTurned = false;
};
