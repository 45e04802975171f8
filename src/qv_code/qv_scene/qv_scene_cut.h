#pragma once

#include "qv_code/qv_game/data/design_table.h"
#include "qv_code/qv_scene/qv_scene_base.h"

class qvCutscene;

/// Tells a part of the story: the chain of pages that begins with the game info's `CutSceneId`, after which the scene
/// in its `NextSceneName` follows. `Screen::PlayCutScene` sets both. A page that cannot be shown ends the chain.
class qvSceneCut : public qvSceneBase {
  PUMO_CLASS(qvSceneCut, qvSceneBase);

 public:
  void OnEnter(const Util::String& from) override;
  void Update(float dt) override;
  void OnExit(const Util::String& to) override;

  virtual void onEnterTransitionDidFinish();

 private:
  void TurnPage();
  bool ShowPage(int key);
  void RemovePage();
  qvCutscene* GetPage() const;

  int m_nextPage = kNoKey;
  bool m_wantsNextPage = false;
};

/// It has none of the common layers, only the page on show.
class qvSceneLayerCut : public qvSceneLayerBase {};
