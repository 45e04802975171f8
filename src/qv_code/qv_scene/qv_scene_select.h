#pragma once

#include "qv_code/qv_scene/qv_scene_base.h"

/// The stage list with its popups: the way into a stage, a new level and the star rewards.
class qvSceneLayerSelect : public qvSceneLayerBase {
 public:
  // What the stage list's layouts call on it.
  static constexpr const char* kSelectStageSelector = "onSelectStage";
  static constexpr const char* kStarListSelector = "onShowCollectStarList";
  static constexpr const char* kBackSelector = "onBack";
  static constexpr const char* kInventorySelector = "onInven";
  static constexpr const char* kSlotSelector = "onSlot";
  static constexpr const char* kSkillSelector = "onSkill";

  void CreateCCBLayer() override;
  void DeclareBindings(Engine::Bindings& bind) override;

  /// Celebrates and rewards the level that the player has reached since the last visit, if any.
  void ShowPendingLevelUp();

 private:
  void onSelectStage(Engine::Ref* button);
  void OnShowCollectStarList();
  void onBack();
  void onInven();
  void onSlot();
  void onSkill();
};

/// The screen on which the player chooses a stage of the selected world, and to which that stage leads back.
class qvSceneSelect : public qvSceneBase {
  PUMO_CLASS(qvSceneSelect, qvSceneBase);

 public:
  qvSceneSelect();
  void OnEnter(const Util::String& from) override;
};
