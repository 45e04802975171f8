#pragma once

#include "qv_code/qv_scene/qv_scene_base.h"

/// A menu screen of one layout layer, under id 0 and over the common layers. The file and the music are constants,
/// because a template cannot take a string literal:
///
///     constexpr LayoutFile kLayout = "ccb_data/stat.ccbi";
///
///     class qvSceneStat : public qvSceneOfLayout<kLayout> {
///       PUMO_CLASS(qvSceneStat, qvSceneOfLayout);
///     };
///     PUMO_REGISTER(qvSceneStat);
template <const LayoutFile& Layout, const char* Tune = Music::kMenu>
class qvSceneOfLayout : public qvSceneBase {
 public:
  static constexpr int kScreenLayer = 0;

  qvSceneOfLayout() : qvSceneBase({&Layout, 1}) {}

  void OnEnter(const Util::String& from) override { EnterMenu<Layer>(from, Tune); }

 protected:
  /// The layout's layer of this visit; null before the first, or when the file did not load or is of another class.
  template <class Screen>
  Screen* FindScreen() const {
    qvSceneLayerBase* layers = GetLayerBase();
    return layers ? dynamic_cast<Screen*>(layers->FindCCBLayer(kScreenLayer)) : nullptr;
  }

 private:
  class Layer : public qvSceneLayerBase {
   public:
    void CreateCCBLayer() override {
      AddOwnLayers();
      qvSceneLayerBase::CreateCCBLayer();
    }
  };
};
