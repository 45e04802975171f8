/*
 * Loads small tile maps from text and checks the tiles, objects, pixels and log messages that come
 * out. Most tests take the one good map kMap, replace a single piece of it, write it to the
 * temporary asset folder and load it again. A fault in the grid or the XML gives no map; a fault
 * in a single tile set, layer or value is logged with file and line while the map still loads. The
 * declarations at the top tell the reader which object kinds and properties the game knows, and
 * others are reported.
 */
#include "platform/engine/tile_map.h"

#include "platform/engine/declared.h"
#include "platform/engine/tmx_reader.h"

#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

// What the game of these tests reads of its maps.
const Declared kDoor{Tmx::kObjectKind, "door", "", Text("a door")};
// A property with a lower bound and no upper one; the unit appears in the report when a door lacks
// its width. The crate declares no such need.
const Declared kDoorWidth{Tmx::kObjectKind, "door", "width", Number(1, Rule::kNoLimit, "pixels")};
const Declared kDoorIsOpen{Tmx::kObjectKind, "door", "open", Flag()};
const Declared kCrate{Tmx::kObjectKind, "crate", "", Text("a crate")};
const Declared kSlopeRight{Tmx::kTileSetFile, Tmx::kTileProperty, "y_end", Number(0, 32)};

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
    // The second tile starts at column 32: columns 32 to 47 become green and 48 to 63 blue. Its
    // two different halves make a flip visible.
    for (int row = 0; row < 32; ++row) {
      std::fill_n(&sheet.at(32, row), 16, kGreen);
      std::fill_n(&sheet.at(48, row), 16, kBlue);
    }
    Testing::writePicture(assets, "tile/sheet.png", sheet);
    // Far larger than the 32 by 32 cell it stands in, so it can still be seen when its cell
    // cannot.
    Testing::writePicture(assets, "tile/tower.png", {200, 100, kWhite});
    // A picture's path is relative to the file that names it: this one lies beside tower.png,
    // while the map in maps/ has to write ../tile/.
    assets.write("tile/props.tsx", R"(<tileset><tile id="0"><image source="tower.png"/></tile></tileset>)");
  }

  // Writes over the same file each time, so reports always name stage.tmx; the result is null when
  // the map is refused.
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
  // Column 3 is outside a map 3 cells wide and reads as an empty cell, not as an error.
  EXPECT_EQ(ground->getTileGidAt(3, 0), 0);
  // Cells count rows from the top, positions from the bottom: the map is 64 high, so the lower
  // edge of row 0 is at 64 - 32 = 32.
  EXPECT_EQ(ground->getPositionAt(1, 0), Vec2(32, 32));
  EXPECT_EQ(map->getPropertiesForGid(1), nullptr);
  EXPECT_EQ(map->getPropertiesForGid(2)->get("y_end").asInt(), 16);
  EXPECT_EQ(map->getObjectGroup("none"), nullptr);

  const std::vector<ValueMap>& things = map->getObjectGroup("things")->getObjects();
  ASSERT_EQ(things.size(), 2u);
  EXPECT_EQ(things[0].get("type").asInt(), 12);
  EXPECT_EQ(things[0].get("x").asFloat(), 10.5f);
  // The file gives the door's top edge from above: 64 - 4 - 20 = 40. It is kept as text without
  // decimals.
  EXPECT_EQ(things[0].get("y").asString(), "40");
  EXPECT_TRUE(things[0].get("open").asBool());
  EXPECT_FALSE(things[0].has("gid"));
  // An object with a gid is placed by its bottom edge, so its height is not taken off: 64 - 32 =
  // 32.
  EXPECT_EQ(things[1].get("y").asInt(), 32);
  // The crate has no such property, and an absent value reads as false.
  EXPECT_FALSE(things[1].get("open").asBool());
}

TEST_F(TileMaps, DrawsFlippedTilesAndTallOnesWhoseCellHasLeftTheScreen) {
  TileMap* map = show(load(kMap), {0, 0});
  const Testing::Screen drawn = screen();
  EXPECT_EQ(drawn.count(kRed, {0, 0, 32, 32}), 32 * 32);
  // In the picture green is on the left; here blue is, so the cell is drawn mirrored, while
  // getTileGidAt(1, 1) above gives plain 2 without a trace of the flip.
  EXPECT_EQ(drawn.count(kBlue, {32, 0, 16, 32}), 16 * 32);
  EXPECT_EQ(drawn.count(kGreen, {48, 0, 16, 32}), 16 * 32);

  map->setPositionX(-400);
  // The tower starts at x 64 and is 200 wide, so it ends at 264. With a parallax of 0.5 its layer
  // moves by 200 instead of 400, which leaves 64 columns of 100 pixels, tinted blue. Its own cell
  // then ends at 96 - 200 = -104, so skipping cells by their own bounds would lose it.
  EXPECT_EQ(screen().count(kBlue, {0, 0, 300, 300}), (64 + 200 - 400 / 2) * 100);
}

TEST_F(TileMaps, AFileWithoutItsGridIsNotReadAtAll) {
  const struct {
    const char* good;
    const char* bad;
    const char* report;
  } cases[] = {{"width=\"3\"", "width=\"-3\"", "stage.tmx:1: width=\"-3\" must be a whole number from 1"},
               {" height=\"2\"", "", "stage.tmx:1: the map needs a height"},
               {"orthogonal", "isometric", "stage.tmx:1: orientation=\"isometric\" must be one of: orthogonal"},
               {"<map ", "<map infinite=\"1\" ", "stage.tmx:1: the map must be of a fixed size"},
               {"</objectgroup>", "", "malformed XML"}};
  for (const auto& [good, bad, report] : cases) {
    // A capture for each case keeps a message of an earlier case from satisfying this one.
    const Testing::LogCapture log;
    std::string text = kMap;
    EXPECT_EQ(load(text.replace(text.find(good), std::strlen(good), bad)), nullptr);
    EXPECT_TRUE(log.contains(report)) << log.text();
  }
}

// A slip costs what it spoils, not the map: the stage still loads, and the log names the file and the line.
TEST_F(TileMaps, ABadPieceIsReportedAtItsLineAndLeftOut) {
  // Each row breaks one piece and tells what must survive. A layer with the wrong number of cells
  // or unreadable data is left out whole, while one that names a tile without a set stays. In the
  // last row the second set would begin at tile 2, which the first already gives, and the first
  // keeps it.
  const struct {
    const char* good;
    const char* bad;
    const char* report;
    int groundTile;  ///< At (1, 1), in place of 2.
    bool hasFar = true;
  } cases[] = {
      {"sheet.png", "gone.png", "stage.tmx:2: the tile set's picture cannot be loaded", 0},
      {"props.tsx", "gone.tsx", "stage.tmx:4: the tile set cannot be read", 2},
      {"0,0,3,0,0,0", "0,0,3", "stage.tmx:7: the layer has 3 cells, not 6", 2, false},
      {"0,0,3,", "0,0,9,", "stage.tmx:7: no tile set has tile 9", 2},
      {"0,0,3,", "0,x,3,", "stage.tmx:7: layer data must be", 2, false},
      {"eJxjYEAA", "eJxj", "stage.tmx:5: layer data must be", 0},
      {"firstgid=\"3\"", "firstgid=\"2\"", "stage.tmx:4: the set gives tile 2, which the tile set at line 2", 2}};
  for (const auto& [good, bad, report, groundTile, hasFar] : cases) {
    const Testing::LogCapture log;
    std::string text = kMap;
    TileMap* map = load(text.replace(text.find(good), std::strlen(good), bad));
    ASSERT_TRUE(map) << bad;
    EXPECT_TRUE(log.contains(report)) << log.text();
    const TileLayer* ground = map->getLayer("ground");
    // A layer that was left out counts as 0 here, the same as an empty cell.
    EXPECT_EQ(ground ? ground->getTileGidAt(1, 1) : 0, groundTile) << bad;
    EXPECT_EQ(map->getLayer("far") != nullptr, hasFar) << bad;
    // Objects do not depend on tile sets or layers, so both remain whatever was broken.
    EXPECT_EQ(map->getObjectGroup("things")->getObjects().size(), 2u) << bad;
  }
}

// What the reader does not take would be lost without a word: a misspelt name, a value that the game never reads, or
// a second value under a name that the game reads only once.
TEST_F(TileMaps, WhatNoDeclarationTakesIsRefusedAtItsLine) {
  const struct {
    const char* good;
    const char* bad;
    const char* report;
  } cases[] = {
      {"parallaxx=", "parallax=", "stage.tmx:7: <layer> has no attribute parallax"},
      {"<data encoding=\"csv\">", "<data encoding=\"csv\" compresion=\"zlib\">",
       "stage.tmx:7: <data> has no attribute compresion"},
      {"<properties><property name=\"open\" value=\"true\"/></properties>",
       "<propertys><property name=\"open\" value=\"true\"/></propertys>",
       "stage.tmx:10: <propertys> is nothing that a map holds"},
      {"<objectgroup", "<imagelayer/><objectgroup", "stage.tmx:8: <imagelayer> is nothing that a map holds"},
      {"<data encoding=\"csv\">", "<data encoding=\"csv\"><object/>",
       "stage.tmx:7: <object> does not belong in <data>"},
      {"name=\"open\"", "name=\"opened\"", "stage.tmx:10: the game reads no property \"opened\" of a \"door\""},
      {"name=\"y_end\"", "name=\"y_ned\"", "stage.tmx:3: the game reads no property \"y_ned\" of a tile"},
      {"name=\"crate\"", "name=\"crat\"", "stage.tmx:11: the game has no kind of object \"crat\""},
      {"value=\"true\"/>", "value=\"true\"/><property name=\"open\" value=\"0\"/>",
       "stage.tmx:10: \"open\" is given at line 10 already"},
      {"value=\"true\"", "value=\"maybe\"", "stage.tmx:10: open=\"maybe\" must be 0 or 1"},
      {"value=\"16\"", "value=\"-16\"", "stage.tmx:3: y_end=\"-16\" must be a number from 0 to 32"},
      {" width=\"8\"", "", "stage.tmx:9: a \"door\" needs a width, a number at least 1 (pixels)"},
      {"width=\"8\"", "width=\"0.5\"", "stage.tmx:9: width=\"0.5\" must be a number at least 1"},
      {"<layer name=\"far\"", "<layer name=\"far\" width=\"4\"", "stage.tmx:7: width=\"4\" must be the map's 3"},
      {"<layer name=\"far\"", "<layer name=\"ground\"",
       "stage.tmx:7: a layer \"ground\" is at line 5 already, and the game finds only that one"}};
  for (const auto& [good, bad, report] : cases) {
    const Testing::LogCapture log;
    std::string text = kMap;
    // These slips cost no more than a message: the map must load in each case.
    EXPECT_TRUE(load(text.replace(text.find(good), std::strlen(good), bad))) << bad;
    EXPECT_TRUE(log.contains(report)) << log.text();
  }
}

TEST_F(TileMaps, ATileIdThatASetGivesTwiceIsReportedWithTheFirst) {
  // Replaces the file from the constructor before the map is loaded. The report counts lines in
  // this file, not in the map.
  assets.write("tile/props.tsx", R"(<tileset>
    <tile id="0"><image source="tower.png"/></tile>
    <tile id="0"><image source="sheet.png"/></tile>
  </tileset>)");
  const Testing::LogCapture log;
  const TileMap* map = load(kMap);
  ASSERT_TRUE(map);
  EXPECT_TRUE(log.contains("props.tsx:3: tile id 0 is given at line 2 already")) << log.text();
  // The set starts at 3, so its tile id 0 is tile 3, and the repeated id does not take it from the
  // map.
  EXPECT_EQ(map->getLayer("far")->getTileGidAt(2, 0), 3);
}

// A slip in one value costs that value: the stage still loads, and the log names the file and the line.
TEST_F(TileMaps, AValueThatCannotBeReadIsLoggedAndTakenAsAbsent) {
  // The colours are too short, without the # and with a digit that is not hexadecimal.
  const struct {
    const char* bad;
    const char* report;
  } cases[] = {{"tintcolor=\"#0000f\"", "stage.tmx:7: tintcolor=\"#0000f\" must be a colour"},
               {"tintcolor=\"0000ff\"", "stage.tmx:7: tintcolor=\"0000ff\" must be a colour"},
               {"tintcolor=\"#0000fg\"", "stage.tmx:7: tintcolor=\"#0000fg\" must be a colour"},
               {"offsety=\"8px\"", "stage.tmx:7: offsety=\"8px\" must be a number"},
               {"opacity=\"\"", "stage.tmx:7: opacity=\"\" must be a number from 0 to 1"},
               {"opacity=\"1.5\"", "stage.tmx:7: opacity=\"1.5\" must be a number from 0 to 1"},
               {"visible=\"no\"", "stage.tmx:7: visible=\"no\" must be 0 or 1"}};
  for (const auto& [bad, report] : cases) {
    const Testing::LogCapture log;
    std::string text = kMap;
    const std::string tint = "tintcolor=\"#0000ff\"";
    // The whole tint is replaced, so white is expected in each row: either the bad tint is ignored
    // or there is none.
    TileMap* map = load(text.replace(text.find(tint), tint.size(), bad));
    ASSERT_TRUE(map) << bad;
    const TileLayer* far = map->getLayer("far");
    EXPECT_EQ(far->getColor(), kWhite) << bad;
    // An opacity of 1.5 is not cut down to 1 but ignored like an empty one; both leave the layer
    // opaque, as if nothing were written.
    EXPECT_EQ(far->getOpacity(), kOpaque) << bad;
    EXPECT_EQ(far->getPosition(), Vec2()) << bad;
    EXPECT_TRUE(far->isVisible()) << bad;
    EXPECT_TRUE(log.contains(report)) << log.text();
  }
}

// A property may give its value as its text, and a class stands for a type: each counts where it is written.
TEST_F(TileMaps, NotesTheLineOfEachValueThatItTakes) {
  std::string text = kMap;
  const std::string given = "<property name=\"open\" value=\"true\"/>";
  // Puts the property on a line of its own, one below <properties>, and its closing tag on the
  // next.
  text.replace(text.find(given), given.size(), "\n        <property name=\"open\">true</property>\n      ");
  text.replace(text.find("type=\"12 b\""), 11, "\n        class=\"12 b\"");
  assets.write("maps/stage.tmx", text);
  Tmx::MapLines lines;
  // Calls the reader directly, since load() gives no access to the lines.
  TileMap* map = Tmx::readMap("maps/stage.tmx", &lines);
  ASSERT_TRUE(map);

  EXPECT_EQ(map->getObjectGroup("things")->getObjects()[0].get("open").asString(), "true");
  EXPECT_EQ(lines.map, 1);
  EXPECT_EQ(lines.layers, (std::map<std::string, int, std::less<>>{{"ground", 5}, {"far", 7}}));
  ASSERT_EQ(lines.groups.at("things").size(), 2u);
  const Tmx::MapLines::Object& door = lines.groups.at("things")[0];
  EXPECT_EQ(door.line, 9);
  EXPECT_EQ(door.keys,
            (std::map<std::string, int, std::less<>>{
                {"name", 9}, {"type", 10}, {"x", 10}, {"y", 10}, {"width", 10}, {"height", 10}, {"open", 12}}));
  EXPECT_EQ(lines.groups.at("things")[1].keys.at("gid"), 14);
}

}  // namespace
}  // namespace Engine
