#pragma once

#include "qv_code/qv_game/data/design_table.h"
#include "qv_code/qv_scene/qv_scene_base.h"

class qvCutscene;

/// Tells a part of the story: the chain of pages that begins with the game info's `CutSceneId`, after which the scene
/// in its `NextSceneName` follows. `Screen::PlayCutScene` sets both. A page that cannot be shown ends the chain.
class qvSceneCut : public qvSceneBase {
  PUMO_CLASS(qvSceneCut, qvSceneBase);

 public:
  enum class State { None = -1, Page = 0 };

  void OnEnter(const Util::String& from) override;
  void Update(float dt) override;
  void OnExit(const Util::String& to) override;

  virtual void onEnterTransitionDidFinish();

  /// Takes effect in the next update. Asking for `Page` again turns the page.
  void ChangeState(State state) { m_requestedState = state; }
  /// Nothing follows from the end of a page's timeline alone: it takes a touch to go on.
  void OnAnimEnd() {}

 private:
  void OnEnterState(State state);
  void OnUpdateState(float dt);
  void OnExitState(State state);

  bool ShowPage(int key);
  qvCutscene* GetPage() const;

  int m_nextPage = kNoKey;
  State m_state = State::None;
  State m_requestedState = State::None;
};

/// It has none of the common layers, only the page on show.
class qvSceneLayerCut : public qvSceneLayerBase {};
