#pragma once

#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_scene/qv_scene_base.h"

/// Where a screen's layout goes in its scene layer.
enum class ScreenPlace {
  /// Layer 0: the scene offers it every message before the common layers, and a `ShowLayer` for 0 shows or hides it.
  Layer0,
  /// A plain child under the common layers. No message reaches it and no `ShowLayer` hides it; the scene updates it.
  PlainChild,
};

/// A menu screen of one layout layer. The file and the music are declared constants, because a template cannot take a
/// string literal:
///
///     class qvSceneStat : public qvSceneOfLayout<kStatLayout> {
///       PUMO_CLASS(qvSceneStat, qvSceneOfLayout);
///     };
///     PUMO_REGISTER(qvSceneStat);
template <const LayoutFile& Layout, const IO::FixedFile& Tune = Music::kMenu, ScreenPlace Place = ScreenPlace::Layer0>
class qvSceneOfLayout : public qvSceneBase {
 public:
  static constexpr int kScreenLayer = 0;

  qvSceneOfLayout() : qvSceneBase(kLayouts, &MakeSceneLayer<Layer>) {}

  void OnEnter(const Util::String& from) override { EnterMenu(from, Tune.Name()); }

  void Update(float dt) override {
    qvSceneBase::Update(dt);
    if constexpr (Place == ScreenPlace::PlainChild) {
      if (qvCCBLayerBase* screen = FindScreen<qvCCBLayerBase>()) screen->UpdateLayer(dt);
    }
  }

 protected:
  /// The layout's layer of this visit; null before the first, or when the file did not load or is of another class.
  template <class Screen>
  Screen* FindScreen() const {
    const auto* layers = dynamic_cast<const Layer*>(GetLayerBase());
    return layers ? dynamic_cast<Screen*>(layers->GetScreen()) : nullptr;
  }

 private:
  static constexpr const LayoutFile* kLayouts[] = {&Layout};

  class Layer : public qvSceneLayerBase {
   public:
    void CreateCCBLayer() override {
      if constexpr (Place == ScreenPlace::Layer0) AddOwnLayers();
      qvSceneLayerBase::CreateCCBLayer();
      if constexpr (Place == ScreenPlace::PlainChild) {
        m_plainScreen = qvUtilManager::MakeCCBLayer(this, Layout.Path());
        if (m_plainScreen) addChild(m_plainScreen);
      }
    }
    qvCCBLayerBase* GetScreen() const {
      return Place == ScreenPlace::Layer0 ? FindCCBLayer(kScreenLayer) : m_plainScreen;
    }

   private:
    qvCCBLayerBase* m_plainScreen = nullptr;  ///< A child, so it lives as long as this layer.
  };
};
