#pragma once

#include "framework/util/string.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_layer/common/layer_ids.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

/// What a button can do to the screen that it is on. Popups are opened through `qvUtilManager::ShowCommonPopup`.
namespace Screen {

// Going elsewhere. The change is queued and happens in the next frame, so a handler may go on using its layer.
void ChangeTo(const Util::String& scene);
/// By way of the loading screen.
void LoadAndChangeTo(const Util::String& scene);
/// To a screen whose Back leads here again. The current screen never becomes its own way back.
void Visit(const Util::String& scene);
/// To the screen that this one was visited from, which is then forgotten, or else to the fallback.
void GoBack(const Util::String& fallback = SceneName::kMain);
/// The scene that was current before this one.
Util::String GetPrevious();
/// Plays a chain of story pages, and goes on to `nextScene`.
void PlayCutScene(int firstPage, const Util::String& nextScene);

/// A layer of the current screen. An id that it doesn't have is reported and gives null.
qvCCBLayerBase* GetLayer(int id);
template <class Layer>
Layer* GetLayer(int id) {
  return dynamic_cast<Layer*>(GetLayer(id));
}

void OpenShop(int tab);
/// Has every display of the player's balances brought up to date.
void RefreshAssets();
/// Asks one layer to show the player record anew.
void RefreshLayer(int id);

}  // namespace Screen
