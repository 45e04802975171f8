/*
 * Holds probes for trying out single parts of the game by hand. Entering the scene builds its
 * layer and prints a wave plan for each defence timetable. The static probes return nothing, so
 * their results have to be read in the log, while the other two add nodes to the scene's layer and
 * need the scene to be entered first. TestJson works on the live player record.
 */
#include "qv_code/qv_scene/qv_scene_test.h"

#include "framework/io/fixed_file.h"
#include "framework/io/log.h"
#include "platform/effects/effect_library.h"
#include "platform/effects/effect_player.h"
#include "platform/engine/clipping_node.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/sprite.h"
#include "platform/host/environment.h"
#include "qv_code/qv_game/managers/file_transfer.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/rules/wave_plan.h"

namespace {

const IO::FixedFile kClippedHero{IO::FixedFile::Picture, "sprite/character/pumo/pumo_attack01.png"};

// Prints a header for the plan, two lines for each wave in the plan's order, and a total.
// Characters 3, 3 and 5 come out as "3,3,5".
void PrintPlan(int defenceKey, const WavePlan& plan) {
  g_printf("========== state : %d ============\n", defenceKey);
  for (const auto& [second, wave] : plan) {
    Util::Array<Util::String> keys;
    for (const int character : wave.characters) keys.Append(Util::String::FromInt(character));
    g_printf("time at : %3d pos : %s\n", second, wave.tag.AsCharPtr());
    g_printf("    spawn enemy index : %s\n", Util::String::Concatenate(keys, ",").AsCharPtr());
  }
  g_printf("total enemy : %d\n", CountAttackers(plan));
}

/// A stage's reward is a set of items, or a single one.
Util::Array<int> ItemsOfReward(int key) {
  // The key is tried as a set first and taken as an item when there is none: 7 without a set gives
  // {7}. A number that is both is read as the set.
  const qvDataItemSet* set = DesignTable<qvDataItemSetList>().Find(key);
  return set ? set->itemKeys : Util::Array<int>{key};
}

void CheckRewardGroup(int stageKey, int order, const Util::Array<int>& group) {
  for (const int reward : group) {
    for (const int item : ItemsOfReward(reward)) {
      if (DesignTable<qvDataItemList>().Find(item)) continue;
      g_error("Invalid Item Index : World Index %d, RewardList Order %d Item Index %d\n", stageKey, order, item);
    }
  }
}

}  // namespace

PUMO_REGISTER(qvSceneTest);

qvSceneTest::Backend qvSceneTest::Backend::FromEnvironment() {
  // These fill the first three fields in their order; the certificates stay empty, which means the
  // system's.
  return {Host::environmentSetting("PUMO_BACKEND_HOST"), Host::environmentSetting("PUMO_BACKEND_APP_ID"),
          Host::environmentSetting("PUMO_BACKEND_REST_KEY")};
}

void qvSceneTest::OnEnter(const Util::String& from) {
  EnterScreen(from).CreateCCBLayer();
  TestChallengeModeSpawnData();
}

void qvSceneTest::TestChallengeModeSpawnData() {
  const qvDataDefenceStageList& timetables = DesignTable<qvDataDefenceStageList>();
  for (int i = 0; i < timetables.Size(); ++i) {
    // The row number of a timetable is also the key of its attackers. Where that key is missing,
    // the plan is made with empty attackers rather than skipped.
    const qvDataDefenceList::Attackers* attackers = DesignTable<qvDataDefenceList>().Find(i);
    PrintPlan(i, PlanWaves(*timetables.RowAt(i), attackers ? *attackers : qvDataDefenceList::Attackers()));
  }
}

void qvSceneTest::TestCheckItem() {
  for (const auto& [key, stage] : Levels().GetWorld().Rows) {
    int order = 0;
    // Groups count from 0 within each stage, so a bad item in the second group is reported with
    // order 1.
    for (const Util::Array<int>& group : stage->RewardGroups) CheckRewardGroup(key, order++, group);
  }
  for (const auto& [key, item] : DesignTable<qvDataItemList>().Rows) {
    // An item without a spell is fine; any other spell index has to be found.
    if (item->SpellIndex == kNoSpell || qvResourceManager::Instance()->FindDataSpell(item->SpellIndex)) continue;
    g_error("Invalid Spell Index : Spell Index %d, Item Index %d\n", item->SpellIndex, key);
  }
}

void qvSceneTest::TestJson() {
  GameInfo().SetupDefaultNewUser();
  for (const int piece : {1, 5, 12, 15}) PlayerRecord().Puzzles.Append(piece);
  Util::String json;
  UtilManager::WriteJsonToString(json, &PlayerRecord());
  g_printf("Test %s \n", json.AsCharPtr());
  // Read into a fresh record, so the live one stays as it was written; the two are not compared.
  UtilManager::ReadJsonFromString(json, qvInfoUser::Create());
}

void qvSceneTest::TestCurl(const Backend& backend) {
  if (backend.host.empty()) return g_printf("no backend host is set\n");
  const PostResult result =
      PostSecurely("https://" + backend.host + "/1/classes/GameScore",
                   {"X-Parse-Application-Id: " + backend.applicationId, "X-Parse-REST-API-Key: " + backend.restKey,
                    "Content-Type: application/json"},
                   R"({"score":1337,"playerName":"Pumo","cheatMode":false})", backend.trustedCertificates);
  if (result.errorCode != 0) return g_printf("error code: %i \n", result.errorCode);
  g_printf("Receive Data %s \n", result.answer.c_str());
  g_printf("Connect successfully! \n");
}

void qvSceneTest::onHttpRequestCompleted(const HttpResponse* response) {
  if (!response || !response->request) return;
  const std::string& tag = response->request->tag;
  if (!tag.empty()) g_printf("%s completed\n", tag.c_str());
  g_printf("HTTP Status Code: %ld, tag = %s\n", response->statusCode, tag.c_str());
  // A failure is reported but does not end the method: the body and the holder check still follow.
  if (!response->succeeded) {
    g_printf("response failed\n");
    g_printf("error buffer: %s\n", response->error.c_str());
  }
  g_printf("Http Request Result: \n");
  g_printf("%s\n", response->body.c_str());

  // Its sender holds a request, and so does the response.
  const int holders = response->request->getReferenceCount();
  if (holders != 2) g_printf("request ref count not 2, is %d\n", holders);
}

void qvSceneTest::TestClippingNode() {
  // Stencil and hero both sit at this offset within the clip, and the clip is moved back by as
  // much, so they land in the middle: centre - 50 + 50 on each axis.
  constexpr Engine::Vec2 kOffset{50, 50};
  Engine::DrawNode* stencil = Engine::DrawNode::create();
  // A square from -100 to 100 around its own position; what the hero shows outside it is cut off.
  stencil->drawRect({-100, -100, 200, 200}, {0, 255, 0, Engine::kOpaque});
  stencil->setTag(100);
  stencil->setPosition(kOffset);

  Engine::ClippingNode* clip = Engine::ClippingNode::create(stencil);
  clip->setTag(101);
  clip->setAnchorPoint(Engine::kAnchorCenter);
  clip->setPosition(Engine::kDesignSize.center() - kOffset);
  GetLayerBase()->addChild(clip);

  if (Engine::Sprite* hero = Engine::Sprite::create(kClippedHero.Name())) {
    hero->setScale(1.5f);
    hero->setPosition(kOffset);
    clip->addChild(hero);
  }
}

void qvSceneTest::TestSS() {
  Engine::EffectPlayer* player = Engine::EffectPlayer::create();
  player->setData(Engine::EffectLibrary::instance().addData("effect/effect2.ssbp"));
  // The animation is named within the data set above, so setData has to come first.
  player->play("effect004/flash");
  player->setPosition(Engine::kDesignSize.center());
  player->setScale(0.5f);
  GetLayerBase()->addChild(player, 10);
}
