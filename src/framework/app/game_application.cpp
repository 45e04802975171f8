/*
 * Drives the scenes from a queue of commands. The public state calls stamp a command with a due
 * time on the scene clock, and UpdateScene works off the due ones from the front before it updates
 * the stacked scenes. Execute changes the stack through EnterScene and LeaveTopScene, which call
 * OnExit on the scene that leaves before another one is told to enter or resume. m_timeServer must
 * be set before the first frame, and commands that fall due while the stack is empty are dropped.
 */
#include "framework/app/game_application.h"

#include <utility>

#include "framework/game/game_server.h"
#include "framework/game/time_server.h"
#include "framework/io/log.h"

namespace App {

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() {
  // Virtual hooks called from here reach this class's versions, so an application that overrides
  // the cleanup has to be closed earlier.
  if (IsOpen()) GameApplication::Close();
}

bool GameApplication::Open() {
  if (!ConsoleApplication::Open()) return false;
  m_gameServer = Game::GameServer::Create();
  m_gameServer->Open();
  SetupGameFeatures();
  SetupScenes();
  StartScene();
  return true;
}

void GameApplication::Close() {
  if (!IsOpen()) return;
  EndScene();
  CleanupGameFeatures();
  CleanupScenes();
  m_gameServer->Close();
  m_gameServer = nullptr;
  ConsoleApplication::Close();
}

void GameApplication::OnFrame() {
  m_timeServer->OnFrame();
  if (m_gameServer) m_gameServer->OnFrame();
  UpdateScene(m_timeServer->GetFrameTime());
}

void GameApplication::Run() {
  while (!m_stack.empty() && GetScene() != "Exit") OnFrame();
}

void GameApplication::PushState(const Util::String& name, float delay, bool clearPending) {
  Queue(CommandKind::Push, name, delay, clearPending);
}

void GameApplication::ChangeState(const Util::String& name, float delay, bool clearPending) {
  Queue(CommandKind::Change, name, delay, clearPending);
}

void GameApplication::ChangeStateWithLoading(const Util::String& name, float delay, bool clearPending) {
  ChangeState(name, delay, clearPending);
}

void GameApplication::PopState(int count, float delay, bool clearPending) {
  // Cleared once here and not in Queue, where the second pop would wipe out the first.
  if (clearPending) m_commands.clear();
  for (int i = 0; i < count; ++i) Queue(CommandKind::Pop, {}, delay, false);
}

void GameApplication::PopAllStates(float delay, bool clearPending) {
  Queue(CommandKind::PopAll, {}, delay, clearPending);
}

void GameApplication::Queue(CommandKind kind, const Util::String& name, float delay, bool clearPending) {
  if (clearPending) m_commands.clear();
  // Commands stay in call order: one due at 5 s, queued first, holds back one due at 2 s.
  m_commands.push_back({kind, name, m_sceneClock + delay});
}

void GameApplication::AddScene(const Util::String& name, SmartPtr<Game::SceneBase> scene) {
  scene->SetupAcceptedMessages();
  m_scenes.Add(name, std::move(scene));
}

Util::String GameApplication::GetScene() const { return m_stack.empty() ? Util::String() : m_stack.back().name; }

Game::SceneBase* GameApplication::GetSceneClass(const Util::String& name) const {
  const SmartPtr<Game::SceneBase>* scene = m_scenes.Find(name);
  return scene ? scene->Get() : nullptr;
}

Game::SceneBase* GameApplication::GetCurrentSceneClass() const {
  return m_stack.empty() ? nullptr : m_stack.back().scene.Get();
}

void GameApplication::StartScene() {
  if (m_startScene.IsEmpty()) {
    g_error("start scene failed : no start scene name");
    return;
  }
  Game::SceneBase* scene = GetSceneClass(m_startScene);
  if (!scene) {
    g_error("start scene failed : get scene fail");
    return;
  }
  m_stack.push_back({m_startScene, scene});
  scene->OnEnter(kNoScene);
}

void GameApplication::EndScene() {
  if (Game::SceneBase* scene = GetCurrentSceneClass()) scene->OnExit(kNoScene);
}

void GameApplication::SetupScenes() {
  m_sceneClock = 0;
  for (const auto& [name, scene] : m_scenes) scene->OnActivate();
}

void GameApplication::CleanupScenes() {
  for (const auto& [name, scene] : m_scenes) scene->OnDeactivate();
  m_commands.clear();
  m_stack.clear();
  m_scenes.Clear();
}

void GameApplication::UpdateScene(float dt) {
  m_sceneClock += dt;
  while (!m_commands.empty() && m_commands.front().dueTime <= m_sceneClock) {
    // Moved out and popped before it runs, because a scene may queue or clear commands from
    // OnEnter or OnExit.
    const S_GS_COMMAND command = std::move(m_commands.front());
    m_commands.pop_front();
    Execute(command);
  }
  // Goes from the top down. The second test ends the loop if an Update has emptied the stack, as
  // Close does.
  for (size_t i = m_stack.size(); i-- > 0 && i < m_stack.size();) m_stack[i].scene->Update(dt);
}

void GameApplication::Execute(const S_GS_COMMAND& command) {
  if (m_stack.empty()) {
    g_error("SceneManager - no current scene, command dropped: %s", command.sceneName.AsCharPtr());
    return;
  }
  switch (command.kind) {
    case CommandKind::Push:
    case CommandKind::Change: EnterScene(command.sceneName, command.kind); break;
    // With A, B and C stacked, Pop exits C and enters B; PopAll exits C, resumes B, exits B and
    // resumes A.
    case CommandKind::Pop:
      if (m_stack.size() > 1) {
        const Util::String left = LeaveTopScene();
        GetCurrentSceneClass()->OnEnter(left);
      } else {
        g_dbgout("SceneManager - cannot pop the last state: %s \n", GetScene().AsCharPtr());
      }
      break;
    case CommandKind::PopAll:
      while (m_stack.size() > 1) {
        const Util::String left = LeaveTopScene();
        GetCurrentSceneClass()->OnResume(left);
      }
      break;
  }
}

void GameApplication::EnterScene(const Util::String& name, CommandKind kind) {
  const bool replaces = kind == CommandKind::Change;
  const Util::String from = GetScene();
  // Only the top scene counts as a duplicate; one further down may be pushed again.
  if (name == from) {
    g_dbgout("SceneManager - cannot %s duplicate state: %s \n", replaces ? "switch to" : "push", name.AsCharPtr());
    return;
  }
  Game::SceneBase* scene = GetSceneClass(name);
  if (!scene) {
    g_error("SceneManager - no scene is named %s", name.AsCharPtr());
    return;
  }

  // The old scene exits while it is still on top, and the new one is on top before it enters, so
  // GetScene names the scene being called.
  GetCurrentSceneClass()->OnExit(name);
  if (replaces) m_stack.pop_back();
  m_stack.push_back({name, scene});
  scene->OnEnter(from);
  if (replaces) {
    m_previousScene = from;
    g_printf("change scene : %s \n", name.AsCharPtr());
  }
}

// Needs two scenes on the stack, as both callers check; with one, the index would wrap around.
Util::String GameApplication::LeaveTopScene() {
  Util::String name = GetScene();
  GetCurrentSceneClass()->OnExit(m_stack[m_stack.size() - 2].name);
  m_stack.pop_back();
  return name;
}

}  // namespace App
