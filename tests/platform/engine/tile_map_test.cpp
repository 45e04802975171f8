#include "platform/engine/tile_map.h"

#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

constexpr const char* kMap = R"(<map orientation="orthogonal" width="3" height="2" tilewidth="32" tileheight="32">
  <tileset firstgid="1" tilewidth="32" tileheight="32"><image source="../tile/sheet.png"/>
    <tile id="1"><properties><property name="y_end" value="16"/></properties></tile></tileset>
  <tileset firstgid="3" source="../tile/props.tsx"/>
  <layer name="ground"><data encoding="base64" compression="zlib">
eJxjYEAARiBmYmBoALEBArQAhA==</data></layer>
  <layer name="far" parallaxx="0.5" tintcolor="#0000ff"><data encoding="csv">0,0,3,0,0,0</data></layer>
  <objectgroup name="things">
    <object name="door" type="12 b" x="10.5" y="4" width="8" height="20">
      <properties><property name="open" value="true"/></properties></object>
    <object name="crate" gid="2" x="0" y="32" width="32" height="32"/>
  </objectgroup>
</map>)";

struct TileMaps : Testing::EngineTest {
  TileMaps() {
    // A red tile, and one whose left half is green and whose right half is blue.
    Image sheet(64, 32, kRed);
    for (int row = 0; row < 32; ++row) {
      std::fill_n(&sheet.at(32, row), 16, kGreen);
      std::fill_n(&sheet.at(48, row), 16, kBlue);
    }
    Testing::writePicture(assets, "tile/sheet.png", sheet);
    Testing::writePicture(assets, "tile/tower.png", {200, 100, kWhite});
    assets.write("tile/props.tsx", R"(<tileset><tile id="0"><image source="tower.png"/></tile></tileset>)");
  }

  TileMap* load(const std::string& text) {
    assets.write("maps/stage.tmx", text);
    return TileMap::create("maps/stage.tmx");
  }

  Testing::TempAssetDir assets;
};

TEST_F(TileMaps, AnswersForTilesAndObjectsWithYUp) {
  TileMap* map = load(kMap);
  ASSERT_TRUE(map);
  const TileLayer* ground = map->getLayer("ground");
  EXPECT_EQ(ground->getTileGidAt(1, 1), 2);
  EXPECT_EQ(ground->getTileGidAt(3, 0), 0);
  EXPECT_EQ(ground->getPositionAt(1, 0), Vec2(32, 32));
  EXPECT_EQ(map->getPropertiesForGid(1), nullptr);
  EXPECT_EQ(map->getPropertiesForGid(2)->get("y_end").asInt(), 16);
  EXPECT_EQ(map->getObjectGroup("none"), nullptr);

  const std::vector<ValueMap>& things = map->getObjectGroup("things")->getObjects();
  ASSERT_EQ(things.size(), 2u);
  EXPECT_EQ(things[0].get("type").asInt(), 12);
  EXPECT_EQ(things[0].get("x").asFloat(), 10.5f);
  EXPECT_EQ(things[0].get("y").asString(), "40");
  EXPECT_TRUE(things[0].get("open").asBool());
  EXPECT_FALSE(things[0].has("gid"));
  EXPECT_EQ(things[1].get("y").asInt(), 32);
  EXPECT_FALSE(things[1].get("open").asBool());
}

TEST_F(TileMaps, DrawsFlippedTilesAndTallOnesWhoseCellHasLeftTheScreen) {
  TileMap* map = show(load(kMap), {0, 0});
  const Testing::Screen drawn = screen();
  EXPECT_EQ(drawn.count(kRed, {0, 0, 32, 32}), 32 * 32);
  EXPECT_EQ(drawn.count(kBlue, {32, 0, 16, 32}), 16 * 32);
  EXPECT_EQ(drawn.count(kGreen, {48, 0, 16, 32}), 16 * 32);

  map->setPositionX(-400);
  EXPECT_EQ(screen().count(kBlue, {0, 0, 300, 300}), (64 + 200 - 400 / 2) * 100);
}

TEST_F(TileMaps, ABadFileIsReportedWithItsLine) {
  const struct {
    const char* good;
    const char* bad;
    const char* report;
  } cases[] = {{"width=\"3\"", "width=\"-3\"", "stage.tmx:1: bad width"},
               {"sheet.png", "gone.png", "stage.tmx:2:"},
               {"props.tsx", "gone.tsx", "stage.tmx:4:"},
               {"0,0,3,0,0,0", "0,0,3", "stage.tmx:7: the layer has 3 cells, not 6"},
               {"0,0,3,", "0,0,9,", "stage.tmx:7: no tile set has tile 9"},
               {"0,0,3,", "0,x,3,", "stage.tmx:7:"},
               {"eJxjYEAA", "eJxj", "stage.tmx:5: layer data must be"},
               {"</objectgroup>", "", "malformed XML"}};
  for (const auto& [good, bad, report] : cases) {
    const Testing::LogCapture log;
    std::string text = kMap;
    EXPECT_EQ(load(text.replace(text.find(good), std::strlen(good), bad)), nullptr);
    EXPECT_TRUE(log.contains(report)) << log.text();
  }
}

// A slip in one value costs that value: the stage still loads, and the log names the file and the line.
TEST_F(TileMaps, AValueThatCannotBeReadIsLoggedAndTakenAsAbsent) {
  const struct {
    const char* bad;
    const char* report;
  } cases[] = {{"tintcolor=\"#0000f\"", "stage.tmx:7: tintcolor=\"#0000f\" is not a colour"},
               {"tintcolor=\"0000ff\"", "stage.tmx:7: tintcolor=\"0000ff\" is not a colour"},
               {"tintcolor=\"#0000fg\"", "stage.tmx:7: tintcolor=\"#0000fg\" is not a colour"},
               {"offsety=\"8px\"", "stage.tmx:7: offsety=\"8px\" is not a number"},
               {"opacity=\"\"", "stage.tmx:7: opacity=\"\" is not a number"},
               {"visible=\"no\"", "stage.tmx:7: visible=\"no\" is not 0 or 1"}};
  for (const auto& [bad, report] : cases) {
    const Testing::LogCapture log;
    std::string text = kMap;
    const std::string tint = "tintcolor=\"#0000ff\"";
    TileMap* map = load(text.replace(text.find(tint), tint.size(), bad));
    ASSERT_TRUE(map) << bad;
    const TileLayer* far = map->getLayer("far");
    EXPECT_EQ(far->getColor(), kWhite) << bad;
    EXPECT_EQ(far->getOpacity(), kOpaque) << bad;
    EXPECT_EQ(far->getPosition(), Vec2()) << bad;
    EXPECT_TRUE(far->isVisible()) << bad;
    EXPECT_TRUE(log.contains(report)) << log.text();
  }
}

}  // namespace
}  // namespace Engine
