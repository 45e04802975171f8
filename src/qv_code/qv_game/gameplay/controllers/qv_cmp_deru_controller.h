#pragma once

#include "qv_code/qv_game/gameplay/controllers/qv_cmp_ai_controller.h"

/// The mind of the companion. She fights as a monster does, but guards the stretch around the spot where she appeared,
/// and needs no moment to wake up.
class qvCmpDeruController : public qvCmpAIController {
  PUMO_CLASS(qvCmpDeruController, qvCmpAIController);

 public:
  /// Unlike a monster, she goes on thinking while she appears or is held.
  bool IsInvalidState(const Util::String& stateName) const override;

 protected:
  void PrepareMemory() override;
};
