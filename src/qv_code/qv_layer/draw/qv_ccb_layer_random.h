#pragma once

#include "action/data/asset_type.h"
#include "qv_code/qv_layer/common/layer_with_user_bar.h"
#include "qv_code/qv_layer/common/layout_file.h"

inline const LayoutFile kDrawLayout{"ccb_data/gacha.ccbi"};

class qvItemCard;
namespace Engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace Engine

/// The capsule machine. The player picks a silver or a gold token, and trades it for one random item.
class qvCCBLayerRandom : public LayerWithUserBar {
 public:
  // The names that its layouts use.
  static constexpr const char* kSelectSelector = "onSelect";

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;

  void UpdateToken();
  void SelectToken(AssetType token);

 private:
  void onSelect(Engine::Ref* sender);
  void onStart();
  void onRetry();
  void onBack();
  void Reveal(int itemKey);

  qvItemCard* m_card = nullptr;
  Engine::Label* m_silverCount = nullptr;
  Engine::Label* m_goldCount = nullptr;

  // Each is shown while its token is selected.
  Engine::MenuItem* m_silverMark = nullptr;
  Engine::MenuItem* m_goldMark = nullptr;
  Engine::Node* m_silverCapsule = nullptr;
  Engine::Node* m_goldCapsule = nullptr;
  Engine::Sprite* m_goldLight = nullptr;

  AssetType m_token = AssetType::None;
  bool m_showsResult = false;
};
