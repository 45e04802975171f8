#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "action/data/sprite_info.h"
#include "framework/game/game_object.h"
#include "framework/game/game_server.h"
#include "platform/host/windowless.h"
#include "qv_code/qv_game/managers/qv_game_feature_unit.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_input_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_sound_manager.h"
#include "qv_code/qv_game/managers/qv_time_server.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/player/qv_user_config.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace Testing {

/// The game without its screens: the windowless engine, the servers and all the real managers, under one empty scene.
/// It has a writable directory of its own, a manual clock and a seed. First give it data, then launch it:
///
///     SupplyTable<qvDataFXList>(R"(<List key="bark"><qvDataFX><Path value="bark.wav"/></qvDataFX></List>)");
///     Launch();
///
/// The blueprints are always the game's own. Any other table is empty, unless it is supplied or the packed assets are
/// used; what is supplied goes before those.
class GameTest : public testing::Test {
 protected:
  /// The height of the ground on a flat map.
  static constexpr float kFloor = 128;

  GameTest();
  ~GameTest() override;

  // Before launching. XML is written as in content/tables, without the root element; a mistake in it fails the test.
  /// Everything that the build has made of content/.
  void UsePackedAssets();
  template <class Table>
  void SupplyTable(std::string_view rows) {
    SupplyTable(*Parse<Table>(rows));
  }
  template <class Table>
  requires std::is_base_of_v<Core::RefCount, Table>
  void SupplyTable(const Table& table) { SupplyFile(Table::kFileName, table); }
  /// The supplied definitions of a list take the place of all the packed ones. Put their pictures into `assets`.
  void SupplySprite(SpriteDataType list, const tObjectInfo& definition);
  /// A map that is one long floor; it needs the packed assets. `objects` and `moreTiles` are XML, the tiles from id 1.
  void SupplyFlatMap(const std::string& file, int columns, const std::string& objects = {},
                     const std::string& moreTiles = {});
  template <class Record>
  static SmartPtr<Record> Parse(std::string_view fields) {
    const SmartPtr<Record> record = Record::Create();
    ReadFields(fields, *record);
    return record;
  }

  // The run.
  /// Leaves the log empty and the player record blank, as it is before the login. Launching again quits first, and
  /// keeps the files and the calendar.
  void Launch();
  /// Launches, and signs a new player in.
  void LaunchAsNewPlayer();
  void Quit();
  /// Frames of a sixtieth of a second.
  void Step(int frames = 1) { host->step(frames); }
  void StepSeconds(double seconds) { host->stepSeconds(seconds); }
  /// False when that has not come about within so many seconds of the game's time.
  bool StepUntil(const std::function<bool()>& isDone, double seconds = 10);

  // Stages, in the steps that the in-game scene takes.
  /// Loads the stage of that key, fills it and starts the fight.
  void PlayStage(int stageKey);
  void LeaveStage();
  /// A character with the skills of its row.
  static Game::GameObject* SpawnCharacter(int key, Team team, const Math::float3& position = {});
  /// Those in the game now, in the order in which they came.
  static std::vector<Game::GameObject*> ObjectsOf(ObjectKind kind);

  /// From now on, the list gets a copy of every message of that kind that is sent to the scene.
  template <class Kind>
  const std::vector<Kind>& HearAtScene() {
    const auto heard = std::make_shared<std::vector<Kind>>();
    m_sceneListeners.push_back([heard](Messaging::Message& message) {
      if (const Kind* kind = message.As<Kind>()) heard->push_back(*kind);
    });
    return *heard;
  }

  LogCapture log;
  TempWritableDir writable;
  TempAssetDir assets;
  /// The seed and the calendar of the next launch.
  Host::WindowlessOptions options;
  std::optional<Host::Windowless> host;

 private:
  class Application;
  class Scene;

  static void ReadFields(std::string_view fields, Core::RefCount& record);
  void SupplyFile(const Util::String& name, const Core::RefCount& record);

  std::string m_packedFolder;
  tObjectList m_characterSprites;
  tObjectList m_objectSprites;
  std::vector<std::function<void(Messaging::Message&)>> m_sceneListeners;
  std::unique_ptr<Application> m_application;
};

}  // namespace Testing
