/*
 * Writes a test's data as asset files, launches the game on a windowless host and steps it frame
 * by frame. What is supplied goes into the temporary asset folder, so it has to be there before
 * `Launch`. The nested application links the engine's callbacks to the game's own start, frame and
 * end, and the nested scene passes its messages to the test's listeners. A stage is played inside
 * that one scene and can be replaced without launching again.
 */
#include "qv_code/support/game_fixture.h"

#include "action/data/random_mt.h"
#include "framework/app/game_application.h"
#include "framework/io/memory_stream.h"
#include "framework/io/xml_reader.h"
#include "framework/property/property_util.h"
#include "platform/engine/application.h"
#include "qv_code/qv_scene/qv_scene_base.h"
#include "support/source_dir.h"

namespace Testing {

class GameTest::Scene : public qvSceneBase {
 public:
  explicit Scene(GameTest& test) : m_test(test) {}

  void OnEnter(const Util::String& from) override { EnterScreen(from); }
  void HandleMessage(const SmartPtr<Messaging::Message>& message) override {
    // The message is passed by reference, so a listener that wants to keep it has to copy it, as
    // `HearAtScene` does.
    for (const auto& listener : m_test.m_sceneListeners) listener(*message);
  }

 private:
  GameTest& m_test;
};

class GameTest::Application : public Engine::Application, private App::GameApplication {
 public:
  explicit Application(GameTest& test) : m_test(test) {}

  bool onLaunch() override {
    RandomMT::Init();
    m_timeServer = qvTimeServer::Create();
    // The game opens only if its time server has; otherwise the launch reports failure.
    return m_timeServer->Open() && Open();
  }
  void OnFrame() override { GameApplication::OnFrame(); }
  void OnEnd() override {
    // The stage is emptied while the managers are still open, because leaving it calls on several
    // of them.
    m_test.LeaveStage();
    Close();
  }

 private:
  void SetupGameFeatures() override {
    m_gameServer->AttachGameFeature(qvGameFeatureUnit::Create());
    m_config->LoadUserConfig();
  }
  void SetupScenes() override {
    m_startScene = "Test";
    AddScene(m_startScene, new Scene(m_test));
    GameApplication::SetupScenes();
  }

  GameTest& m_test;
  SmartPtr<qvUserConfig> m_config = qvUserConfig::Create();
};

GameTest::GameTest() { assets.write("base/blueprints.xml", Host::readFile(SourceDir() + "content/blueprints.xml")); }

GameTest::~GameTest() {
  // Quits before looking at the log, so that a failed test also prints what the shutdown wrote.
  Quit();
  if (HasFailure()) std::fputs(log.text().c_str(), stdout);
}

void GameTest::UsePackedAssets() {
  // With an empty root the host falls back on its own folder, which is noted here for `Launch`.
  // The root then returns to the test's folder, where the supplied files are.
  Host::setAssetRoot({});
  m_packedFolder = Host::assetRoot();
  Host::setAssetRoot(assets.path());
  ASSERT_NE(m_packedFolder, "") << "build the target \"assets\" first";
}

void GameTest::SupplySprite(SpriteDataType list, const tObjectInfo& definition) {
  const bool isCharacter = list == SpriteDataType::Character;
  tObjectList& sprites = isCharacter ? m_characterSprites : m_objectSprites;
  const Util::String file = "data/sprite/" + definition.Name + ".xml";
  // The list keeps what earlier calls put in and is written again in full, so a second sprite does
  // not push out the first.
  sprites.ObjList.Set(definition.Name, file);
  SupplyFile(file, definition);
  SupplyFile(isCharacter ? "data/data_sprite_character.xml" : "data/data_sprite_object.xml", sprites);
}

void GameTest::SupplyFlatMap(const std::string& file, int columns, const std::string& objects,
                             const std::string& moreTiles) {
  constexpr int kRows = 20;
  constexpr int kFloorRow = 16;
  std::string cells;
  // Dividing by the columns gives the row: with 96 columns, the cells 1536 to 1631 form row 16.
  // Four of the 20 rows count from its top down, and 4 * 32 is the 128 of `kFloor`.
  for (int cell = 0; cell < kRows * columns; ++cell) cells += cell / columns == kFloorRow ? "1," : "0,";
  // Drops the comma after the last cell, which would otherwise announce one more.
  cells.pop_back();

  const std::string size = "width='" + std::to_string(columns) + "' height='" + std::to_string(kRows) + "'";
  std::string map = "<map orientation='orthogonal' tilewidth='32' tileheight='32' " + size + ">";
  // Ids count from 0 and cells from `firstgid`, so a 1 in the cells is tile 0, the solid one, and
  // 0 is empty.
  map += "<tileset firstgid='1'><tile id='0'><image source='level/props/solid.png'/></tile>" + moreTiles + "</tileset>";
  map += "<layer name='layer_platform' " + size + "><data encoding='csv'>" + cells + "</data></layer>";
  map += "<objectgroup name='object_spawn'>" + objects + "</objectgroup></map>";
  assets.write(file, map);
}

void GameTest::SupplyFile(const Util::String& name, const Core::RefCount& record) {
  // Writing nothing first creates the file and gives its path, which the binary writer then fills.
  EXPECT_TRUE(UtilManager::WriteBinToFile(assets.write(ResourceManager::GetScriptName(name), {}), &record));
}

void GameTest::ReadFields(std::string_view fields, Core::RefCount& record) {
  // The root element is named after the record's runtime type, so the caller writes the fields
  // alone.
  const Util::String root = record.GetRtti()->GetName();
  IO::XmlReader reader(IO::MemoryStream::FromBytes("<" + root + ">" + fields + "</" + root + ">", false));
  if (reader.Open()) Propoerty::PropertyUtil::ReadObjectFromXML(&record, reader);
  for (const auto& [line, message] : reader.GetProblems())
    ADD_FAILURE() << root << ", line " << line << ": " << message;
}

void GameTest::Launch() {
  Quit();
  // Paths of an earlier launch would otherwise stay in the list beside the new ones.
  Host::clearSearchPaths();
  if (!m_packedFolder.empty()) {
    for (const char* folder : {"", "ccb_data_opt", "ccb_data_opt/resources-iphone"}) {
      Host::addSearchPath(m_packedFolder + folder);
    }
  }
  m_application = std::make_unique<Application>(*this);
  // The host gets a bare pointer, so the application has to be made first and must outlive it.
  host.emplace(m_application.get(), options);
  Step();
  log.clear();
}

void GameTest::LaunchAsNewPlayer() {
  Launch();
  Account().SignIn();
  Account().ProcessLocalPlay();
  Account().Login();
  log.clear();
}

void GameTest::Quit() {
  // Read while the host still exists, so that the next launch goes on from this time. Without a
  // host the option keeps its value, and quitting twice does no harm.
  if (host) options.wallClockSeconds = Host::wallClockSeconds();
  // Goes before the application, to which it points.
  host.reset();
  m_application.reset();
}

bool GameTest::StepUntil(const std::function<bool()>& isDone, double seconds) {
  const double end = Host::monotonicMicroseconds() + seconds * Host::kMicrosecondsPerSecond;
  // Tests before stepping, so a condition that already holds costs no frame, and once more after
  // the last frame before giving up. Ten seconds are about 600 frames.
  while (!isDone()) {
    if (Host::monotonicMicroseconds() >= end) return false;
    Step();
  }
  return true;
}

void GameTest::PlayStage(int stageKey) {
  LeaveStage();
  StageResult().Reset();
  // `LoadStage` takes no argument and finds its stage through the record, so the key has to be set
  // first.
  PlayerRecord().SelectStageId = stageKey;
  // A stage that does not load fails the test and returns here, with the game server not started.
  ASSERT_TRUE(Levels().LoadStage());
  Game::GameServer::Instance()->Start();
  Levels().StartStage();
  Levels().StagePlay();
}

void GameTest::LeaveStage() {
  Inputs().RemoveAllListener();
  GameFeature().CleanupWorld();
  // There may be no map yet, and the server may not have started: `PlayStage` and the
  // application's end both come here without knowing whether a stage is on.
  if (ActionMap* map = Levels().GetMap()) map->ClearMap();
  if (Game::GameServer::Instance()->HasStarted()) Game::GameServer::Instance()->Stop();
}

Game::GameObject* GameTest::SpawnCharacter(int key, Team team, const Math::float3& position) {
  qvDataCreateCharacter request;
  request.BlueprintType = BlueprintOf(key);
  request.CharIndex = key;
  request.Team = team;
  request.Position = position;
  request.MakeSkillSlots(key);
  // Passes no status of its own, unlike the dojo, which hands over an altered copy.
  return Spawner().CreateCharacter(&request, nullptr);
}

std::vector<Game::GameObject*> GameTest::ObjectsOf(ObjectKind kind) {
  std::vector<Game::GameObject*> found;
  BaseGameFeature::GameObjectManager::Instance()->ForEachGameObject([&](Game::GameObject& object) {
    if (object.GetKind() == kind) found.push_back(&object);
  });
  return found;
}

}  // namespace Testing
