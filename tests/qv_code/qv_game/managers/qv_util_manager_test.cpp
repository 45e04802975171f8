/*
 * Checks static helpers: building layers from layout files, seeded random numbers and the
 * formatting of times.
 */
#include "platform/layout/loader_library.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"
#include "qv_code/support/game_fixture.h"

namespace {

using UtilServices = Testing::GameTest;

struct Poster : qvCCBLayerBase {};
// Runs during static initialisation, so the loader is known before any Launch.
const bool kRegistered = Engine::registerLoader<Poster>("PosterLoader", Engine::Timelines::Withheld);

TEST_F(UtilServices, ALayoutBecomesALayerWithItsTimelines) {
  // Written to ccb_data_opt but asked for under ccb_data, so the lookup has to swap the folder.
  assets.write("ccb_data_opt/poster.ccbi", R"(<layout class="PosterLoader"/>)");
  assets.write("ccb_data_opt/plain.ccbi", "<layout/>");
  Launch();
  const Poster* poster = qvUtilManager::MakeLayer<Poster>("ccb_data/poster.ccbi");
  ASSERT_TRUE(poster);
  EXPECT_TRUE(poster->GetAnimMgr());

  // This layout exists, but what it builds is no qvCCBLayerBase. A missing file is a separate
  // failure with its own message, and both give null.
  EXPECT_FALSE(qvUtilManager::MakeCCBLayer(nullptr, "ccb_data/plain.ccbi"));
  EXPECT_TRUE(log.contains("Casting ccb_data/plain.ccbi"));
  EXPECT_FALSE(qvUtilManager::MakeCCBLayer(nullptr, "ccb_data/missing.ccbi"));
  EXPECT_TRUE(log.contains("MakeCCBLayer ccb_data/missing.ccbi"));
}

TEST_F(UtilServices, RandomIntsArePositiveAndFollowTheSeed) {
  const auto drawWith = [this](uint32_t seed) {
    options.seed = seed;
    // Launching applies the seed, so each call starts the sequence anew.
    Launch();
    std::vector<int> draws(100);
    std::generate(draws.begin(), draws.end(), qvUtilManager::RandomInt);
    return draws;
  };
  const std::vector<int> draws = drawWith(5);
  EXPECT_GT(*std::min_element(draws.begin(), draws.end()), 0);
  EXPECT_NE(drawWith(6), draws);
  EXPECT_EQ(drawWith(5), draws);
}

TEST(TimeTexts, CountMinutesPastTheHourAndNeverRoundUp) {
  EXPECT_EQ(qvUtilManager::TimeToString(125), "02:05");
  EXPECT_EQ(qvUtilManager::TimeToString(3600), "60:00");
  EXPECT_EQ(qvUtilManager::MSecTimeToString(75.25), "01:15:25");
  // Hundredths are cut, not rounded: 59.999 gives 99, since rounding would carry into the minutes.
  EXPECT_EQ(qvUtilManager::MSecTimeToString(59.999), "00:59:99");
}

}  // namespace
