#pragma once

#include <array>

#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

inline const LayoutFile kRewardLayout{"ccb_data/ingame_result.ccbi"};

class qvItemCard;
class qvUserInfo;
namespace Engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace Engine

/// The result of a stage of the worlds: stars, time, bones and treasure. It only shows what was paid already.
/// Its button leads back to the stages, or on to a new world or a cut scene.
class qvCCBLayerReward : public qvCCBLayerBase {
 public:
  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  void InitLayer() override { setVisible(false); }

  void SetupReward();

 private:
  void onNext();

  std::array<Engine::Sprite*, kMaxStarsPerStage> m_stars{};
  Engine::Label* m_clearTime = nullptr;
  Engine::Label* m_collectedBones = nullptr;
  Engine::Label* m_bonusBones = nullptr;
  Engine::Label* m_totalBones = nullptr;
  qvItemCard* m_card = nullptr;
  qvUserInfo* m_userInfo = nullptr;
  bool m_isLeaving = false;

  // These are left as the layout and its timelines have them.
  Engine::Label* m_bonesCaption = nullptr;
  Engine::Sprite* m_victoryPicture = nullptr;
  Engine::Sprite* m_defeatPicture = nullptr;
  Engine::MenuItemImage* m_againButton = nullptr;
  Engine::MenuItemImage* m_nextButton = nullptr;
  Engine::MenuItemImage* m_backButton = nullptr;
};
