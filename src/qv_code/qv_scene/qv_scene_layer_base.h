#pragma once

#include <span>
#include <vector>

#include "action/data/input_id.h"
#include "qv_code/qv_layer/common/layer_ids.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

/// The connecting indicator, a common layer of every screen.
inline const LayoutFile kConnectingLayout{"ccb_data/common_connecting.ccbi"};

class qvSceneBase;

/// What a screen shows during one visit: its layout layers, each under an id. It is the owner of their files, so it
/// gets the buttons that a layout binds to "owner.NAME", if it declares them in `DeclareBindings`.
///
///     void qvSceneLayerInven::CreateCCBLayer() {
///       AddOwnLayers();  // those that the scene was made with
///       qvSceneLayerBase::CreateCCBLayer();
///     }
class qvSceneLayerBase : public Engine::Layer, public Engine::LayoutTarget {
 public:
  static constexpr int kDefaultZ = -1;

  ~qvSceneLayerBase() override;
  /// Null once that scene has been entered again, or is gone.
  qvSceneBase* GetOwnerScene() const { return m_ownerScene; }

  /// Adds the common layers, hidden: popup, shop, reward popup and connecting indicator.
  virtual void CreateCCBLayer();
  virtual void DestroyCCBLayer() {}

  // The table of layers. An id that is taken, or missing, is reported.
  /// A layer that has a parent keeps it.
  void AddCCBLayer(int id, qvCCBLayerBase* layer, int z = kDefaultZ);
  qvCCBLayerBase* GetCCBLayer(int id) const;
  template <class Layer>
  Layer* GetCCBLayer(int id) const {
    return dynamic_cast<Layer*>(GetCCBLayer(id));
  }
  /// Null, without a report, for an id that is not there.
  qvCCBLayerBase* FindCCBLayer(int id) const;
  void RemoveCCBLayer(int id);
  void RemoveAllCCBLayer();
  void SetLayerVisible(int id, bool visible);
  /// Shows a layer and runs its "play" timeline.
  void OpenLayer(int id);

  // To every layer, in the order of the ids.
  /// Carries out a `ShowLayer`, and then does the same as `SendMessageForLayer`.
  virtual bool HandleMessage(const SmartPtr<Messaging::Message>& message);
  /// Stops at the first layer that consumes the message, and tells whether one did.
  bool SendMessageForLayer(const SmartPtr<Messaging::Message>& message);
  void UpdateLayers(float dt);
  void EndLayers();
  void OnSceneEnter();
  void OnSceneExit();

  // The keyboard is on while it is on stage; overrides call these.
  void onEnter() override { setKeyboardEnabled(true); }
  void onExit() override { setKeyboardEnabled(false); }
  /// Sends Back to the current scene as `NotifyKey`.
  void onKeyReleased(Engine::KeyCode key, Engine::Event* event) override;

  // Touches go to the input manager, for a screen that switches them on.
  void onTouchesBegan(const Engine::Touches& touches, Engine::Event* event) override;
  void onTouchesMoved(const Engine::Touches& touches, Engine::Event* event) override;
  void onTouchesEnded(const Engine::Touches& touches, Engine::Event* event) override;

 protected:
  /// Reads each of the owner scene's layouts, calls its `InitLayer` and adds it under its place in the list. One that
  /// fails leaves a gap.
  void AddOwnLayers();
  /// Reads a file and adds it as it is. Null when it fails.
  qvCCBLayerBase* AddLayerFromFile(int id, const LayoutFile& file, int z = kDefaultZ);

 private:
  friend class qvSceneBase;

  struct Entry {
    int id;
    Engine::RefPtr<qvCCBLayerBase> layer;
  };

  std::vector<Entry>::const_iterator FindEntry(int id) const;
  template <class Function>
  bool AnyLayer(Function function);
  template <class Function>
  void ForEachLayer(Function function);

  std::vector<Entry> m_layers;
  qvSceneBase* m_ownerScene = nullptr;
};
