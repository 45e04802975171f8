#pragma once

#include "action/data/asset_type.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

inline const LayoutFile kChallengeRowLayout{"ccb_data/common_challenge_list.ccbi"};

class qvCommonIconSmall;
namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

/// One entry of the list of challenges: its number, the kind of its prize, and a lock.
class qvChallengeItem : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;

  /// Challenges count from 0. Without a kind of prize, there is no icon.
  void SetChallenge(int index, AssetType prize);
  void SetLock(bool locked);

 private:
  Engine::Label* m_number = nullptr;
  qvCommonIconSmall* m_prizeIcon = nullptr;
  Engine::Sprite* m_lock = nullptr;
};
