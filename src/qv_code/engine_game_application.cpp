/*
 * Adds the clock, the platform bridge, the game's features, its scenes and the player's settings
 * to the general GameApplication. Opening starts the clock, then the base class, and the platform
 * only if that succeeded. Setting up the scenes reads the configuration, applies the player's
 * settings and then creates the scenes it lists. A configuration that cannot be read is
 * remembered, so that GetUnreadableFiles can report it to the caller.
 */
#include "qv_code/engine_game_application.h"

#include <utility>

#include "action/messages/system_messages.h"
#include "framework/core/factory.h"
#include "framework/game/game_server.h"
#include "framework/io/log.h"
#include "platform/host/files.h"
#include "platform/layout/words.h"
#include "qv_code/qv_game/data/start_config.h"
#include "qv_code/qv_game/managers/platform_bridge.h"
#include "qv_code/qv_game/managers/qv_game_feature_unit.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_sound_manager.h"
#include "qv_code/qv_game/managers/qv_time_server.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/player/qv_user_config.h"
#include "qv_code/qv_scene/qv_scene_loading.h"

EngineGameApplication::EngineGameApplication() : m_userConfig(qvUserConfig::Create()) {}

// Close returns at once when the application is not open, so closing it before it is destroyed
// does no harm.
EngineGameApplication::~EngineGameApplication() { EngineGameApplication::Close(); }

bool EngineGameApplication::Open() {
  m_timeServer = qvTimeServer::Create();
  m_timeServer->Open();
  if (!GameApplication::Open()) return false;
  PlatformBridge::InitPlatform();
  return true;
}

void EngineGameApplication::Close() {
  if (!IsOpen()) return;
  m_timeServer->Close();
  PlatformBridge::EndPlatform();
  GameApplication::Close();
  // Only now, since a stage that is left still sets the pace of time.
  m_timeServer = nullptr;
}

Util::Array<Util::String> EngineGameApplication::GetUnreadableFiles() const {
  Util::Array<Util::String> files = qvResourceManager::Instance()->GetUnreadableFiles();
  // The configuration is read outside the resource manager's own list, so it is added here.
  if (m_configIsUnreadable) files.Append(qvDataConfig::kFileName);
  return files;
}

void EngineGameApplication::SetupGameFeatures() {
  GameApplication::SetupGameFeatures();
  m_graphicsUnit = EngineGraphicsFeatureUnit::Create();
  m_gameServer->AttachGameFeature(m_graphicsUnit);
  m_gameUnit = qvGameFeatureUnit::Create();
  m_gameServer->AttachGameFeature(m_gameUnit);
}

void EngineGameApplication::CleanupGameFeatures() {
  // The member is emptied before the server is called, so it no longer refers to a feature that is
  // being removed.
  m_gameServer->RemoveGameFeature(std::exchange(m_graphicsUnit, nullptr));
  m_gameServer->RemoveGameFeature(std::exchange(m_gameUnit, nullptr));
  GameApplication::CleanupGameFeatures();
}

void EngineGameApplication::SetupScenes() {
  qvDataConfig config;
  m_configIsUnreadable = !UtilManager::ReadBinFromFile(qvDataConfig::kFileName, &config);
  // Without the configuration there are no scene names, so neither scenes nor a start scene are
  // set and the base step is left out.
  if (m_configIsUnreadable) return g_error("EngineGameApplication::LoadDataConfig() : file open failed\n");

  // Comes before the scenes are created, so that their constructors already find the chosen
  // language.
  LoadUserConfig(*m_userConfig);
  CreateScenes(config.SceneList);
  m_startScene = config.StartSceneName;
  // The base step runs last, when the scenes and the name of the first one are in place.
  GameApplication::SetupScenes();
}

void EngineGameApplication::LoadUserConfig(qvUserConfig& config) {
  config.LoadUserConfig();
  Sounds().loadConfig();
  ChooseLanguage(config);
}

void EngineGameApplication::ChooseLanguage(qvUserConfig& config) {
  int& language = config.Language;
  // A stored value such as -1, or one equal to kLanguageCount, is replaced by the device's
  // language. Saving it makes the next start use the same one.
  if (language < 0 || language >= Host::kLanguageCount) {
    language = static_cast<int>(Host::deviceLanguage());
    config.SaveUserConfig();
  }
  // The resource manager and the engine each keep a language of their own, so the two must be set
  // together.
  ResourceManager::m_LangType = language;
  Engine::setLanguage(static_cast<Host::Language>(language));
}

void EngineGameApplication::CreateScenes(const Util::Array<Util::String>& classNames) {
  for (const Util::String& name : classNames) {
    // A name the factory cannot create is logged and passed over, and the rest of the list is
    // still handled.
    if (const auto scene = Core::Factory::Instance()->CreateAs<Game::SceneBase>(name)) {
      AddScene(name, scene);
    } else {
      g_error("%s: there is no scene class %s", qvDataConfig::kFileName, name.AsCharPtr());
    }
  }
}

void EngineGameApplication::ChangeStateWithLoading(const Util::String& name, float delay, bool clearPending) {
  if (name == GetScene()) return g_error("GameApplication::ChangeStateImmediately - same state change\n");
  // The cast gives null both for a missing scene and for one of another class, so the check below
  // covers both.
  auto* loading = dynamic_cast<qvSceneLoading*>(GetSceneClass(SceneName::kLoading));
  if (!loading) return g_error("there is no loading scene on the way to %s", name.AsCharPtr());
  // The loading scene must know its successor before the change to it is requested. The delay
  // applies to the change to the loading scene.
  loading->SetNextScene(name);
  ChangeState(SceneName::kLoading, delay, clearPending);
}

void EngineGameApplication::OnEnterBackground() {
  Sounds().setPause(true);
  ActionGame::NotifySystemEvent notice;
  notice.event = ActionGame::SystemEvent::EnteredBackground;
  qvUtilManager::SendSceneMessage(notice);
}

void EngineGameApplication::OnEnterForeground() {
  Sounds().setPause(false);
  PlayerRecord().CalcPotionTime();
}

void EngineGameApplication::DeleteUserConfig() {
  Host::removeFile(Host::writableDirectory() + qvUserConfig::kFileName);
  // The object in memory is replaced as well, or the next save would write the old settings back.
  // Saving at once puts a file with the fresh values in place of the deleted one. A reference to
  // the old object does not follow this change.
  m_userConfig = qvUserConfig::Create();
  m_userConfig->SaveUserConfig();
}
