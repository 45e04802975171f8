#pragma once

// The ids of the layers that screens share. A screen's own layers are numbered from 0, and so hear of a message first.
inline constexpr int CONST_LAYER_COMMON_POPUP = 1000;
inline constexpr int CONST_LAYER_USER_INFO = 1001;  ///< Only the inventory has it as a layer.
inline constexpr int CONST_LAYER_SHOP = 1002;
inline constexpr int CONST_LAYER_POPUP_ITEM = 1003;  ///< The reward popup.
inline constexpr int CONST_LAYER_LOADING = 1004;     ///< Only the loading screen has it.
inline constexpr int CONST_LAYER_CONNECTING = 1005;

// Z orders in the scene layer.
inline constexpr int kLayerZ = 800;
inline constexpr int kTopmostLayerZ = 1200;
