#pragma once

#include <map>

#include "action/data/asset_type.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

namespace Engine {
class Sprite;
}

/// The picture of a currency, a price or a reward. Its layout stacks one sprite for each kind.
class qvCommonIcon : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;

  /// A kind without a picture is reported, and leaves the icon empty.
  virtual void SetIconType(AssetType kind);

 private:
  std::map<AssetType, Engine::Sprite*> m_pictures;
};

/// The same, from the layout with the small pictures.
class qvCommonIconSmall : public qvCommonIcon {};
