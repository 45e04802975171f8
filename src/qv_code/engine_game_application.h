#pragma once

#include "framework/app/game_application.h"
#include "framework/util/array.h"

class EngineGraphicsFeatureUnit;
class qvGameFeatureUnit;
class qvUserConfig;

/// The game as an application: it starts the managers, reads the start-up configuration and the device's settings,
/// chooses the language and makes every screen.
class EngineGameApplication : public App::GameApplication {
  PUMO_SINGLETON(EngineGameApplication);

 public:
  EngineGameApplication();
  ~EngineGameApplication() override;

  bool Open() override;
  void Close() override;
  /// The packaged files that opening needed and could not read. The game cannot be played without them.
  Util::Array<Util::String> GetUnreadableFiles() const;

  /// Changes to the loading screen, which goes on to the named scene once its pictures are loaded.
  void ChangeStateWithLoading(const Util::String& name, float delay = 0, bool clearPending = false) override;

  void OnEnterBackground();
  void OnEnterForeground();

  /// Puts the device's settings back to their defaults, in memory and in their file.
  void DeleteUserConfig();
  /// Reads the device's settings, as the start does, and puts their sound switches and language into effect.
  static void LoadUserConfig(qvUserConfig& config);

 protected:
  void SetupScenes() override;
  void SetupGameFeatures() override;
  void CleanupGameFeatures() override;

 private:
  static void ChooseLanguage(qvUserConfig& config);
  void CreateScenes(const Util::Array<Util::String>& classNames);

  SmartPtr<qvUserConfig> m_userConfig;
  SmartPtr<EngineGraphicsFeatureUnit> m_graphicsUnit;
  SmartPtr<qvGameFeatureUnit> m_gameUnit;
  bool m_configIsUnreadable = false;
};
