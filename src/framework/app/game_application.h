#pragma once

#include <deque>
#include <vector>

#include "framework/app/console_application.h"
#include "framework/core/singleton.h"
#include "framework/core/smart_ptr.h"
#include "framework/game/scene_base.h"
#include "framework/util/map.h"
#include "framework/util/string.h"

namespace Game {
class GameServer;
class TimeServer;
}  // namespace Game

namespace App {

/// The spine of the program: it opens the servers, runs the frame and keeps the stack of scenes.
///
/// Scenes change only through a queue of commands that is worked off at the end of a frame, so never under the feet of
/// a game object, a manager or a button.
class GameApplication : public ConsoleApplication {
  PUMO_SINGLETON(GameApplication);

 public:
  /// Stands for the other scene where there is none: at start-up and at shutdown.
  static constexpr const char* kNoScene = "Invalid State";

  GameApplication();
  ~GameApplication() override;

  /// Opens the servers, sets the features and scenes up and enters the start scene.
  bool Open() override;
  void Close() override;

  /// One frame: time, then the feature units, then the scene commands that are due, then the scenes.
  virtual void OnFrame();
  /// Runs frame after frame, for a program without a window, until the current scene is the one named "Exit".
  void Run() override;

  // Scene commands. Each is due `delay` seconds from now, but never overtakes an earlier one.
  void PushState(const Util::String& name, float delay = 0, bool clearPending = false);
  void ChangeState(const Util::String& name, float delay = 0, bool clearPending = false);
  virtual void ChangeStateWithLoading(const Util::String& name, float delay = 0, bool clearPending = false);
  void PopState(int count = 1, float delay = 0, bool clearPending = false);
  void PopAllStates(float delay = 0, bool clearPending = false);
  bool IsSceneChangePending() const { return !m_commands.empty(); }

  // Scenes. They live until the application closes.
  void AddScene(const Util::String& name, SmartPtr<Game::SceneBase> scene);
  /// The name of the current scene; empty when there is none.
  Util::String GetScene() const;
  /// The name of the scene that the last change replaced.
  Util::String GetPreviousScene() const { return m_previousScene; }
  /// Null for a name that has no scene.
  Game::SceneBase* GetSceneClass(const Util::String& name) const;
  /// Null when there is no current scene.
  Game::SceneBase* GetCurrentSceneClass() const;

  void StartScene();
  void EndScene();

 protected:
  // An override adds its scenes and names the start scene, and then calls this, which activates them.
  virtual void SetupScenes();
  virtual void CleanupScenes();
  virtual void SetupGameFeatures() {}
  virtual void CleanupGameFeatures() {}

  SmartPtr<Game::GameServer> m_gameServer;
  /// The derived application makes and opens it before it calls Open.
  SmartPtr<Game::TimeServer> m_timeServer;
  Util::String m_startScene;

 private:
  enum class CommandKind { Push, Change, Pop, PopAll };

  struct S_GS_COMMAND {
    CommandKind kind;
    Util::String sceneName;
    double dueTime;
  };

  struct StackedScene {
    Util::String name;
    SmartPtr<Game::SceneBase> scene;
  };

  void Queue(CommandKind kind, const Util::String& name, float delay, bool clearPending);
  void UpdateScene(float dt);
  void Execute(const S_GS_COMMAND& command);
  void EnterScene(const Util::String& name, CommandKind kind);
  Util::String LeaveTopScene();

  std::vector<StackedScene> m_stack;
  Util::String m_previousScene;
  std::deque<S_GS_COMMAND> m_commands;
  Util::Map<Util::String, SmartPtr<Game::SceneBase>> m_scenes;
  double m_sceneClock = 0;
};

}  // namespace App
