/*
 * Runs the developer scene's probes and compares what they write to the log. The probes for waves,
 * network and finished requests are static functions called on a plain launch. The content checks
 * need the whole game with its scene running, and are done twice: on the packed content, then
 * after two entries have been spoilt.
 */
#include <fstream>

#include "platform/effects/effect_player.h"
#include "platform/host/files.h"
#include "qv_code/qv_game/data/defence_tables.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_scene/qv_scene_test.h"
#include "qv_code/support/game_fixture.h"
#include "qv_code/support/loopback_server.h"
#include "qv_code/support/whole_game_fixture.h"

namespace {

using DeveloperProbe = Testing::GameTest;

TEST_F(DeveloperProbe, PrintsTheWavesOfEachDefenceStage) {
  SupplyTable<qvDataDefenceStageList>(R"(
    <List key="0"><qvDataDefenceStage>
      <play_wave value="3"/> <spawn_interval value="10"/> <spawn_pattern value="L,R"/>
    </qvDataDefenceStage></List>
    <List key="1"><qvDataDefenceStage>
      <play_wave value="1"/> <spawn_interval value="5"/> <spawn_pattern value="R"/>
    </qvDataDefenceStage></List>)");
  // Enemy 7 has no row for stage 1, which therefore has to report a total of 0.
  SupplyTable<qvDataDefenceList>(
      R"(<List key="0" step="7"><qvDataDefence><SpawnCount value="4"/><StartWave value="2"/></qvDataDefence></List>)");
  Launch();
  qvSceneTest::TestChallengeModeSpawnData();
  // Stage 0 has three waves ten seconds apart, and its pattern L,R starts over for the third. The
  // four enemies begin with the second wave and are shared among the two that remain, hence "7,7"
  // twice.
  EXPECT_EQ(log.text(),
            "========== state : 0 ============\n"
            "time at :   0 pos : L\n    spawn enemy index : \n"
            "time at :  10 pos : R\n    spawn enemy index : 7,7\n"
            "time at :  20 pos : L\n    spawn enemy index : 7,7\n"
            "total enemy : 4\n"
            "========== state : 1 ============\n"
            "time at :   0 pos : R\n    spawn enemy index : \n"
            "total enemy : 0\n");
}

TEST_F(DeveloperProbe, PostsOnlyToAHostThatIsSetAndNeverLogsTheKey) {
  Launch();
  qvSceneTest::TestCurl({});
  EXPECT_EQ(log.text(), "no backend host is set\n");

  log.clear();
  // Keeps a proxy set in the environment from taking the request, which would change the error.
  setenv("no_proxy", "127.0.0.1", 1);
  qvSceneTest::TestCurl({"127.0.0.1:1", "application", "secret"});
  // Code 7 is curl's failure to connect. The comparison covers the whole log, so the key cannot
  // have been written anywhere in it.
  EXPECT_EQ(log.text(), "error code: 7 \n");
}

TEST_F(DeveloperProbe, PostsItsScoreOnlyToAHostThatItTrusts) {
  Launch();
  const Testing::LoopbackServer server;
  qvSceneTest::Backend backend{server.Host(), "application", "secret"};
  qvSceneTest::TestCurl(backend);
  // Code 60 means that curl could not verify the certificate: the server signs its own, and
  // nothing has declared it trusted yet.
  EXPECT_EQ(log.text(), "error code: 60 \n");

  log.clear();
  backend.trustedCertificates = Host::writableDirectory() + "trusted.pem";
  // The temporary stream closes at the end of this statement, so the file is complete before curl
  // reads it.
  std::ofstream(backend.trustedCertificates) << Testing::SelfSignedCertificate();
  qvSceneTest::TestCurl(backend);
  // The server answers with the request it received and the probe logs that answer, which lets the
  // log prove the path, headers and body that were sent.
  for (const char* echoed : {"Receive Data POST /1/classes/GameScore ", "X-Parse-Application-Id: application\r\n",
                             "X-Parse-REST-API-Key: secret\r\n", "Content-Type: application/json\r\n",
                             R"({"score":1337,"playerName":"Pumo","cheatMode":false})", "Connect successfully!"}) {
    EXPECT_TRUE(log.contains(echoed)) << echoed << " in " << log.text();
  }
}

TEST_F(DeveloperProbe, ReportsAFinishedRequest) {
  Launch();
  const Engine::RefPtr<qvSceneTest::HttpRequest> request = Engine::create<qvSceneTest::HttpRequest>();
  request->tag = "score";
  Step();
  // The percent sign in the body must come out unchanged, which it would not if the text were used
  // as a format string.
  const qvSceneTest::HttpResponse refusal{request, 403, false, "forbidden", "100% no"};
  log.clear();
  // A missing response must add no line: the expected text below holds only the output of the
  // second call.
  qvSceneTest::onHttpRequestCompleted(nullptr);
  qvSceneTest::onHttpRequestCompleted(&refusal);
  EXPECT_EQ(log.text(),
            "score completed\nHTTP Status Code: 403, tag = score\nresponse failed\nerror buffer: forbidden\n"
            "Http Request Result: \n100% no\n");
}

using DeveloperScene = Testing::WholeGameTest;

TEST_F(DeveloperScene, FindsNothingWrongWithThePackedContentUntilSomethingIs) {
  LaunchToMainMenu();
  Screen::ChangeTo("qvSceneTest");
  ASSERT_TRUE(Reaches("qvSceneTest"));
  auto& scene = dynamic_cast<qvSceneTest&>(*qvSceneBase::Current());
  scene.TestClippingNode();
  scene.TestSS();
  scene.TestCheckItem();
  scene.TestJson();
  // Gives the nodes that the probes have added a second of frames, in which errors may still turn
  // up.
  host->stepSeconds(1);
  EXPECT_FALSE(log.contains("ERROR"));
  for (const auto& line : log.lines()) EXPECT_NE(line.priority, Host::LogPriority::Error) << line.text;

  // The empty group in front puts the unknown item at order 1, so the message must give the
  // group's own position and not that of the first one.
  Levels().GetStage(0, 0)->RewardGroups = {{}, {777777}};
  DesignTable<qvDataItemList>().RowAt(0)->SpellIndex = 888888;
  // The same check that stayed quiet above has to name both spoilt entries now.
  scene.TestCheckItem();
  EXPECT_TRUE(log.contains("Invalid Item Index : World Index 100, RewardList Order 1 Item Index 777777"));
  EXPECT_TRUE(log.contains("Invalid Spell Index : Spell Index 888888"));
}

}  // namespace
