#pragma once

/// A game of the real framework classes, whose every piece writes the calls that it gets into one journal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/game_application.h"
#include "framework/game/base_game_feature_unit.h"
#include "framework/game/game_server.h"
#include "framework/game/time_server.h"
#include "support/log_capture.h"

namespace Testing {

/// Entries read "who.what". A test can make something happen in the middle of a call.
class Journal {
 public:
  void Note(const std::string& entry) {
    m_entries += (m_entries.empty() ? "" : " ") + entry;
    if (auto reaction = m_reactions.extract(entry)) reaction.mapped()();
  }
  /// Runs the reaction once, inside the next such call.
  void During(const std::string& entry, std::function<void()> reaction) { m_reactions[entry] = std::move(reaction); }
  /// What was noted since the last time.
  std::string Take() { return std::exchange(m_entries, {}); }

 private:
  std::string m_entries;
  std::map<std::string, std::function<void()>> m_reactions;
};

struct Ping : Messaging::MessageOf<Ping> {};

/// What the noting pieces share. All of them take Ping.
template <class Base>
class Noting : public Base {
 public:
  Noting(Journal& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}

  void SetupAcceptedMessages() override { this->template Accept<&Noting::OnPing>(); }
  void OnActivate() override {
    Base::OnActivate();
    Note("activate");
  }
  void OnDeactivate() override {
    Note("deactivate");
    Base::OnDeactivate();
  }

 protected:
  void Note(const std::string& what) {
    m_journal.Note(m_name + "." + what);
    m_lastCall = what;  // Lets the sanitizer see it if the call has freed this piece.
  }

 private:
  void OnPing(const Ping&) { Note("ping"); }

  Journal& m_journal;
  std::string m_name;
  std::string m_lastCall;
};

template <class Base>
class NotingFrames : public Noting<Base> {
 public:
  using Noting<Base>::Noting;
  void OnLoad() override { this->Note("load"); }
  void OnStart() override { this->Note("start"); }
  void OnSave() override { this->Note("save"); }
  void OnBeginFrame() override { this->Note("begin"); }
  void OnFrame() override { this->Note("frame"); }
  void OnEndFrame() override { this->Note("end"); }
};

using NotingManager = NotingFrames<Game::Manager>;

class NotingComponent : public NotingFrames<Game::GameComponent> {
 public:
  using NotingFrames::NotingFrames;
  void SetupCallbacks() override {
    using Type = ENUM_CALLBACK_TYPE;
    for (const auto type : {Type::BeginFrame, Type::Frame, Type::Frame, Type::EndFrame}) RegisterCallback(type);
  }
};

class NotingScene : public Noting<Game::SceneBase> {
 public:
  using Noting::Noting;
  void OnEnter(const Util::String& from) override {
    SceneBase::OnEnter(from);
    Note("enter(" + from.Str() + ")");
  }
  void OnExit(const Util::String& to) override { Note("exit(" + to.Str() + ")"); }
  void OnResume(const Util::String& from) override { Note("resume(" + from.Str() + ")"); }
  void Update(float dt) override {
    SceneBase::Update(dt);
    Note("update");
  }
};

/// Every frame lasts a quarter of a second, which floats add up exactly.
class SteadyTimeServer : public Game::TimeServer {
 public:
  static constexpr float kFrameTime = 0.25f;
  void OnFrame() override { Advance(kFrameTime); }
};

/// Two units, the second with the game objects, and the scenes A, B and C.
class SmallGame : public App::GameApplication {
 public:
  explicit SmallGame(Journal& journal) : m_journal(journal) { m_timeServer = new SteadyTimeServer; }

  bool OpenAt(const char* startScene) {
    m_startScene = startScene;
    return Open();
  }

  SmartPtr<Game::FeatureUnit> displayUnit = Game::FeatureUnit::Create();
  SmartPtr<BaseGameFeature::BaseGameFeatureUnit> gameUnit = BaseGameFeature::BaseGameFeatureUnit::Create();

 private:
  void SetupGameFeatures() override {
    m_gameServer->AttachGameFeature(displayUnit);
    m_gameServer->AttachGameFeature(gameUnit);
  }
  void CleanupGameFeatures() override {
    m_gameServer->RemoveGameFeature(displayUnit);
    m_gameServer->RemoveGameFeature(gameUnit);
  }
  void SetupScenes() override {
    for (const char* name : {"C", "A", "B"}) AddScene(name, new NotingScene(m_journal, name));
    GameApplication::SetupScenes();
  }

  Journal& m_journal;
};

/// The small game, open and without a current scene unless one is named, with an empty journal and log.
class SmallGameTest : public testing::Test {
 protected:
  explicit SmallGameTest(const char* startScene = "") {
    game.OpenAt(startScene);
    journal.Take();
    log.clear();
  }

  std::string Frame() {
    journal.Take();
    game.OnFrame();
    return journal.Take();
  }

  SmartPtr<Game::GameObject> Build(std::initializer_list<const char*> components) {
    const auto object = Game::GameObject::Create();
    for (const char* name : components) object->AttachGameComponent(new NotingComponent(journal, name));
    return object;
  }
  /// Only the manager holds it, so a use after its removal shows.
  Game::GameObject* Spawn(std::initializer_list<const char*> components) {
    const auto object = Build(components);
    Objects().AttachGameObject(object);
    return object;
  }
  Game::Manager* AddManager(Game::FeatureUnit* unit, const char* name) {
    const SmartPtr<Game::Manager> manager = new NotingManager(journal, name);
    unit->AttachManager(manager);
    return manager;
  }

  static BaseGameFeature::GameObjectManager& Objects() { return *BaseGameFeature::GameObjectManager::Instance(); }
  static Game::GameServer& Server() { return *Game::GameServer::Instance(); }

  LogCapture log;
  Journal journal;
  SmallGame game{journal};
};

}  // namespace Testing
