/*
 * Builds layers from layout files, passes popups and the connecting indicator on to the current
 * scene, and formats short texts. A layout is read into a node tree, which must prove to be a
 * usable layer before it gets its timelines and goes to the caller. The current scene is looked up
 * anew for each request, so nothing here holds on to one. The random generator is shared by the
 * whole file, and constructing the manager seeds it; a draw before that would follow the
 * generator's fixed default seed.
 */
#include "qv_code/qv_game/managers/qv_util_manager.h"

#include <random>

#include "framework/io/log.h"
#include "platform/host/entropy.h"
#include "platform/layout/layout_reader.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"
#include "qv_code/qv_scene/qv_scene_base.h"

namespace {

using Util::String;

constexpr int kSecondsPerMinute = 60;
constexpr int kHundredthsPerSecond = 100;

std::mt19937 g_RandFunc;

}  // namespace

PUMO_REGISTER(qvUtilManager);

qvUtilManager::qvUtilManager() { g_RandFunc.seed(Host::entropy()); }

qvCCBLayerBase* qvUtilManager::MakeCCBLayer(Engine::Ref* owner, const String& path) {
  String packagedPath = path;
  // Callers write the path with "ccb_data", and the file is read from "ccb_data_opt". The change
  // is made on a copy, so the errors below show the path as the caller gave it.
  packagedPath.SubstituteString("ccb_data", "ccb_data_opt");
  Engine::LayoutReader reader;
  Engine::Node* root = reader.read(packagedPath, owner);
  if (!root) {
    g_error("qvUtilManager::MakeCCBLayer %s\n", path.AsCharPtr());
    return nullptr;
  }
  auto* layer = dynamic_cast<qvCCBLayerBase*>(root);
  if (!layer) {
    g_error("qvUtilManager::MakeCCBLayer <xjCCBLayerBase*> Casting %s\n", path.AsCharPtr());
    return nullptr;
  }
  if (layer->isInert()) {
    g_error("qvUtilManager::MakeCCBLayer %s is left out\n", path.AsCharPtr());
    return nullptr;
  }
  // The reader is local to this call, so its timelines have to be handed over before it goes.
  layer->SetAnimMgr(reader.getTimelines());
  return layer;
}

void qvUtilManager::ShowConnecting(bool show) {
  if (qvSceneBase* scene = qvSceneBase::Current()) scene->ShowConnecting(show);
}

void qvUtilManager::ShowCommonPopup(Popup id) {
  ShowConnecting(false);
  if (qvSceneBase* scene = qvSceneBase::Current()) scene->ShowPopup(id);
}

void qvUtilManager::ShowCommonPopup(Popup id, const String& text) {
  // The scene receives a pointer to this local array, which is valid only until the call returns.
  const Util::Array<String> texts{text};
  ShowCommonPopup(id, &texts);
}

void qvUtilManager::ShowCommonPopup(Popup id, const Util::Array<String>* texts) {
  if (qvSceneBase* scene = qvSceneBase::Current()) scene->ShowPopup(id, texts);
}

void qvUtilManager::ShowCommonPopupWithCallBack(Popup id, const String& text,
                                                const std::function<void(Engine::Ref*)>& callback) {
  const Util::Array<String> texts{text};
  if (qvSceneBase* scene = qvSceneBase::Current()) scene->ShowPopupWithCallBack(id, callback, &texts);
}

// Minutes are not folded into hours: 3725 gives "62:05".
String qvUtilManager::TimeToString(int seconds) {
  return String::StaticFormat("%02d:%02d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

String qvUtilManager::MSecTimeToString(double seconds) {
  const int whole = static_cast<int>(seconds);
  // Cutting off instead of rounding keeps this at 99 or less: 59.999 gives "00:59:99", where
  // rounding would make the last field 100.
  const int hundredths = static_cast<int>((seconds - whole) * kHundredthsPerSecond);
  return TimeToString(whole) + String::StaticFormat(":%02d", hundredths);
}

String qvUtilManager::GetAssetName(AssetType type) {
  switch (type) {
    case AssetType::Bone: return "bone";
    case AssetType::Ruby: return "ruby";
    case AssetType::SilverToken: return "silver_token";
    case AssetType::Potion: return "potion";
    case AssetType::Skill: return "skill";
    case AssetType::Puzzle: return "puzzle";
    case AssetType::GoldToken: return "gold_token";
    case AssetType::Advertisement: return "ad";
    case AssetType::None: break;
  }
  return {};
}

// The shift drops one of the 32 random bits, so the value fits a positive int; a zero is drawn
// again, which leaves 1 to 2147483647.
int qvUtilManager::RandomInt() {
  // The standard distributions differ between libraries, and a seed is to repeat a run anywhere.
  int draw = 0;
  while (draw == 0) draw = static_cast<int>(g_RandFunc() >> 1);
  return draw;
}
