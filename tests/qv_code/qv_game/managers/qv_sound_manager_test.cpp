/*
 * Plays music and effects from short generated wave files and compares what the music and effect
 * groups hold, also after failed requests, stage changes and mutes.
 */
#include "platform/audio/sound_system.h"
#include "qv_code/qv_game/data/fx_table.h"
#include "qv_code/support/game_fixture.h"
#include "support/wave_file.h"

namespace {

constexpr const char* kTown = "sound/bgm/town.wav";
constexpr const char* kBoss = "sound/bgm/boss.wav";
constexpr const char* kBark = "sound/fx/bark.wav";

class GameSound : public Testing::GameTest {
 protected:
  GameSound() {
    for (const char* file : {kTown, kBoss, kBark}) assets.write(file, Testing::flatWave(100));
    // The key lost has an entry but no file, unlike unknown, which has no entry at all. Paths here
    // are relative to sound/fx/.
    SupplyTable<qvDataFXList>(R"(<List key="bark"><qvDataFX><Path value="bark.wav"/></qvDataFX></List>
                                 <List key="lost"><qvDataFX><Path value="lost.wav"/></qvDataFX></List>)");
    Launch();
  }

  static auto Music() { return Sounds().GetMusicGroup().playingSounds(); }
  static auto Effects() { return Sounds().GetEffectGroup().playingSounds(); }
};

TEST_F(GameSound, MusicGivesWayOnlyToMusicThatCanBePlayed) {
  Sounds().PlayBGM(kTown);
  const auto town = Music();
  ASSERT_EQ(town.size(), 1u);
  Sounds().PlayBGM("sound/bgm/missing.wav");
  EXPECT_TRUE(log.contains("missing.wav"));
  EXPECT_EQ(Music(), town);

  Sounds().PlayBGM(kBoss, false);
  EXPECT_EQ(Music().size(), 1u);
  EXPECT_NE(Music(), town);
  EXPECT_EQ(Sounds().GetCurrentBGM(), kBoss);
}

TEST_F(GameSound, TheSameMusicPlaysAgainAfterAStageOrAStop) {
  Game::GameServer::Instance()->Start();
  Sounds().PlayBGM(kTown);
  Sounds().PlayDataFX("bark");
  LeaveStage();
  EXPECT_FALSE(Sounds().isLoadedFX(kBark));
  EXPECT_TRUE(Music().empty());

  // The music last asked for was also town; that match must not keep it from starting again once
  // it has been stopped.
  Sounds().PlayBGM(kTown);
  EXPECT_EQ(Music().size(), 1u);
  // StopFX silences the music group too.
  Sounds().StopFX();
  EXPECT_TRUE(Music().empty());
  Sounds().PlayBGM(kTown);
  EXPECT_EQ(Music().size(), 1u);
}

TEST_F(GameSound, AnEffectIsLoadedOnceAndOverlapsItself) {
  for (const char* key : {"bark", "unknown", "lost", "bark"}) Sounds().PlayDataFX(key);
  // Of four requests only the two for bark play, and both entries are the same loaded sound.
  ASSERT_EQ(Effects().size(), 2u);
  EXPECT_EQ(Effects()[0], Effects()[1]);
  EXPECT_TRUE(log.contains("Invalid FX Name unknown"));
  EXPECT_TRUE(log.contains("PlayFX sound/fx/lost.wav"));
}

TEST_F(GameSound, ComingBackFromTheBackgroundKeepsThePlayersMuteSwitches) {
  UserConfig().IsMuteBGM = true;
  Sounds().loadConfig();
  Sounds().setPause(true);
  EXPECT_EQ(Sounds().GetEffectGroup().audibleVolume(), 0);
  EXPECT_FALSE(Sounds().isPaused());

  Sounds().setPause(false);
  // The effects return to 0.56, while the music stays at 0 because its mute switch was loaded
  // before the pause.
  EXPECT_FLOAT_EQ(Sounds().GetEffectGroup().audibleVolume(), 0.7f * 0.8f);
  EXPECT_EQ(Sounds().GetMusicGroup().audibleVolume(), 0);
}

}  // namespace
