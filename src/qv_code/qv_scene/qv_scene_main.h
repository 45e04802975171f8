#pragma once

#include "action/messages/menu_messages.h"
#include "action/messages/system_messages.h"
#include "qv_code/qv_scene/qv_scene_base.h"

/// The main menu with its popups: the achievements, their rewards and the options.
class qvSceneLayerMain : public qvSceneLayerBase {
 public:
  // What the main menu's layouts call on it.
  static constexpr const char* kAchievementSelector = "onAchievement";
  static constexpr const char* kPostboxSelector = "onPostbox";
  static constexpr const char* kOptionSelector = "onOption";

  void CreateCCBLayer() override;
  void DeclareBindings(Engine::Bindings& bind) override;

  void ShowAchievementReward(AssetType kind, int value);

 private:
  void onAchievement();
  /// To the stat screen.
  void onPostbox();
  void onOption();
  void RefreshAchievements();
};

/// The hub from which all other menus are reached, and where the back key ends the game.
class qvSceneMain : public qvSceneBase {
  PUMO_CLASS(qvSceneMain, qvSceneBase);

 public:
  qvSceneMain();
  void SetupAcceptedMessages() override;
  void OnEnter(const Util::String& from) override;

 private:
  void OnReward(const ActionGame::NotifyReward& reward);
  void OnKey(const ActionGame::NotifyKey& key);
  void OnPopupAnswer(const ActionGame::NotifyPopupReturn& reply);
};
