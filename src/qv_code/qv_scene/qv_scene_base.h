#pragma once

#include <functional>

#include "action/runtime/world/action_scene_base.h"
#include "framework/game/object_kind.h"
#include "framework/io/log.h"
#include "framework/util/array.h"
#include "platform/engine/transition.h"
#include "qv_code/qv_game/data/music.h"
#include "qv_code/qv_game/data/popup_id.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_scene/qv_scene_layer_base.h"

class qvCommonPopup;

/// One screen of the game. It lives for the whole run, and builds a new scene layer each time that it is entered; a
/// screen of one layout is a `qvSceneOfLayout`.
///
/// A message goes to the layers first. The scene gets those that none consumed, and that it takes with `Accept` in
/// `SetupAcceptedMessages`.
class qvSceneBase : public ActionSceneBase {
  PUMO_CLASS(qvSceneBase, ActionSceneBase);

 public:
  static constexpr Engine::Transition kUsualTransition = Engine::Transition::fade(0.25f);

  /// Makes the empty scene layer of an entry, as `&MakeSceneLayer<qvSceneLayerSelect>` does.
  using SceneLayerMaker = qvSceneLayerBase* (*)();
  template <class SceneLayer>
  static qvSceneLayerBase* MakeSceneLayer() {
    return Engine::create<SceneLayer>();
  }

  /// `layouts`, the files of the screen's own layers by id from 0, must outlive the scene: the list is not copied.
  /// `sceneLayer` makes the layer of each entry, which owns those files: what they bind on "owner." it must declare.
  explicit qvSceneBase(std::span<const LayoutFile* const> layouts = {}, SceneLayerMaker sceneLayer = nullptr)
      : m_layouts(layouts), m_makeSceneLayer(sceneLayer) {}
  ~qvSceneBase() override;
  /// Null when there is no current scene.
  static qvSceneBase* Current();
  /// Null before the first entry, and once the engine has let the last one go.
  qvSceneLayerBase* GetLayerBase() const { return m_layer; }
  /// The files that an entry reads for the screen's own layers. The content check opens each.
  std::span<const LayoutFile* const> GetLayouts() const { return m_layouts; }
  /// An autoreleased, empty layer of the class that an entry shows, the owner of those files. The content check binds
  /// them to one.
  qvSceneLayerBase* NewSceneLayer() const {
    return m_makeSceneLayer ? m_makeSceneLayer() : Engine::create<qvSceneLayerBase>();
  }

  /// Tells the layers, while the managers are still there: it also comes when the game closes.
  void OnExit(const Util::String& to) override;
  /// Updates the layers.
  void Update(float dt) override;
  /// Shows the message to the attached handlers, which watch all that the scene is told, and then offers it to the
  /// layers and, unless one of them takes it, to the scene itself.
  void SendMessage(const SmartPtr<Messaging::Message>& message) override;
  /// To every game object of a team, or with `Team::None` to all.
  virtual void SendObjectMessage(const SmartPtr<Messaging::Message>& message, Team team);

  /// Adds the pictures that the loading screen is to load for this scene.
  virtual void GetSceneTexRes(Util::Array<Util::String>& /*textures*/) {}

  // The common layers. Nothing is shown on a screen without them.
  virtual void ShowPopup(Popup id, const Util::Array<Util::String>* arguments = nullptr);
  virtual void ShowPopupWithCallBack(Popup id, const std::function<void(Engine::Ref*)>& onYes,
                                     const Util::Array<Util::String>* arguments = nullptr);
  void ShowConnecting(bool show);
  qvCommonPopup* FindCommonPopup() const;

  static void ReleaseUnusedPictures();

 protected:
  /// The whole entry of a menu screen: a new scene layer with its layers, and the music.
  template <class SceneLayer = qvSceneLayerBase>
  SceneLayer& EnterMenu(const Util::String& from, const char* music = Music::kMenu.Name()) {
    SceneLayer& layer = EnterScreen<SceneLayer>(from);
    layer.CreateCCBLayer();
    PlayMusic(music);
    return layer;
  }
  /// The start of any entry: a new engine scene with an empty scene layer takes the place of the running one.
  /// The caller goes on to the layer's `CreateCCBLayer`.
  /// A screen that names its scene layer where it is made asks here for that class, or for one of its bases.
  template <class SceneLayer = qvSceneLayerBase>
  SceneLayer& EnterScreen(const Util::String& from, Engine::Transition transition = kUsualTransition) {
    auto* layer = m_makeSceneLayer ? dynamic_cast<SceneLayer*>(m_makeSceneLayer()) : Engine::create<SceneLayer>();
    if (!layer) {
      g_error("qvSceneBase::EnterScreen - the scene layer is not of the class asked for\n");
      layer = Engine::create<SceneLayer>();
    }
    Present(from, *layer, transition);
    return *layer;
  }
  /// In a loop. Music that is playing already goes on.
  static void PlayMusic(const char* music);

 private:
  friend class qvSceneLayerBase;

  void Present(const Util::String& from, qvSceneLayerBase& layer, Engine::Transition transition);
  void DisownLayer();

  /// A scene layer has gone, so the next update frees the pictures that only it used.
  static inline bool ms_bReleaseRes = false;
  std::span<const LayoutFile* const> m_layouts;
  SceneLayerMaker m_makeSceneLayer;
  qvSceneLayerBase* m_layer = nullptr;
};
