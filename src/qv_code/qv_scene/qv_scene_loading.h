#pragma once

#include <vector>

#include "platform/engine/texture.h"
#include "qv_code/qv_scene/qv_scene_base.h"

/// The loading screen. It holds the pictures that have arrived, or the next purge of unused ones would undo its work.
class qvSceneLayerLoading : public qvSceneLayerBase {
 public:
  ~qvSceneLayerLoading() override;

  /// It has none of the common layers.
  void CreateCCBLayer() override;
  void onEnter() override;

  void StartLoading(size_t total);
  /// Counts one picture, also a null one that could not be loaded.
  void OnLoadedTex(Engine::Texture* texture);
  bool IsEndLoading() const { return m_loaded.size() == m_total; }

 private:
  std::vector<Engine::RefPtr<Engine::Texture>> m_loaded;
  size_t m_total = 0;
};

/// Stands before a heavy scene: it loads that scene's pictures in the background, and then changes to it.
class qvSceneLoading : public qvSceneBase {
  PUMO_CLASS(qvSceneLoading, qvSceneBase);

 public:
  qvSceneLoading();
  void SetNextScene(const Util::String& name) { m_nextScene = name; }

  void OnEnter(const Util::String& from) override;
  void Update(float dt) override;

  void LoadingComplete() { m_isComplete = true; }

 private:
  void LoadingNextSceneResource(qvSceneLayerLoading& layer);

  Util::String m_nextScene;
  bool m_isComplete = false;
};
