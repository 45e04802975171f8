#pragma once

#include "action/runtime/components/cmp_base.h"

/// Ends an object that is only for show, such as a spark or a puff of dust, when its life time is over. One without a
/// life time ends with its animation, or when its creator removes it.
class CmpEffect : public CmpBase {
  PUMO_CLASS(CmpEffect, CmpBase);

 public:
  void SetupAcceptedMessages() override;
  void SetupCallbacks() override;
  void OnActivate() override;
  void OnFrame() override;

  /// Seconds since its creation; 0 or less is no limit.
  void SetLifeTime(float seconds) { m_lifeTime = seconds; }

 private:
  float m_lifeTime = 0;
  float m_elapsed = 0;
};
