/*
 * Runs whole builds in a temporary folder and checks what they package, redo, remove and refuse.
 * Tests write sources through the fixture, call Build, then look at its counts, the errors and the
 * packaged names. Most tests of the build's bookkeeping use the small PlanNamedFiles recipe
 * instead of the real ones.
 */
#include <atomic>

#include "pack/command.h"
#include "pack/support/pack_fixture.h"

namespace {

using Names = std::vector<std::string>;
using PackBuild = Testing::PackFixture;

// Shared by all tests in the process, so a test may only compare it with an earlier reading.
std::atomic<int> g_costlySteps = 0;

/// Each source holds the name of the file to make from it.
void PlanNamedFiles(Pack::Plan& plan) {
  for (const auto& source : Pack::ListFiles(plan.content)) {
    const Pack::Fingerprint inputs = Pack::Fingerprint().AddFile(source);
    // The job captures copies, because it runs after this function and its loop variables are
    // gone.
    plan.jobs.push_back({source, inputs, [=](Pack::Workbench& bench) {
                           const auto costly = [] { return "step " + std::to_string(++g_costlySteps); };
                           // The costly step runs only if the cache has no result for these
                           // inputs. Its text contains the running count, so two separate runs
                           // never give equal output.
                           bench.Output(*Pack::ReadFile(source), *bench.cache.Fetch(inputs, costly));
                         }});
  }
}

constexpr Pack::Recipe kFirstVersion[] = {{"named", 1, PlanNamedFiles}};
// Differs from the first only in the number, so any rerun is due to the version.
constexpr Pack::Recipe kSecondVersion[] = {{"named", 2, PlanNamedFiles}};

TEST_F(PackBuild, CopiesGoWhereTheGameLooksForThem) {
  Source("blueprints.xml", "<BluePrints/>");
  Source("layouts/shared/theme.xml", "<theme/>");
  Source("maps/town/1.tmx", "<map/>");
  Source("effects/pot.xml", "<effects/>");
  Source("shaders/red.fsh", "void main() {}");
  Build();
  EXPECT_EQ(Errors(), "");
  EXPECT_EQ(PackagedNames(), (Names{"base/blueprints.xml", "ccb_data_opt/shared/theme.ccbi", "effect/pot.ssbp",
                                    "level/town/1.tmx", "shader/red.fsh"}));
  EXPECT_EQ(Packaged("shader/red.fsh"), "void main() {}");
}

TEST_F(PackBuild, RedoesOnlyWhatChangedOrWentMissing) {
  Source("a", "one");
  Source("b", "two");
  EXPECT_EQ(Build(kFirstVersion).jobsRun, 2);
  // Writing the same text again must not cause work: content decides, not the time of writing.
  Source("a", "one");
  EXPECT_EQ(Build(kFirstVersion).jobsRun, 0);
  Source("a", "three");
  EXPECT_EQ(Build(kFirstVersion).jobsRun, 1);
  std::filesystem::remove(m_dir.path("out/two"));
  EXPECT_EQ(Build(kFirstVersion).jobsRun, 1);
  EXPECT_EQ(Build(kSecondVersion).jobsRun, 2);
  // "one" is gone, because its source now asks for "three".
  EXPECT_EQ(PackagedNames(), (Names{"three", "two"}));
}

TEST_F(PackBuild, TwoBuildFoldersShareCostlyWork) {
  Source("a", "one");
  const int before = g_costlySteps;
  Build(kFirstVersion, "out");
  Build(kFirstVersion, "other");
  EXPECT_EQ(g_costlySteps, before + 1);
  // Equal only if the second build reused the first one's result.
  EXPECT_EQ(m_dir.read("other/one"), Packaged("one"));
}

TEST_F(PackBuild, RemovesItsOwnStaleFilesAndNoOthers) {
  Source("maps/town/1.tmx", "<map/>");
  m_dir.write("out/notes.txt", "mine");
  Build();
  RemoveSource("maps/town/1.tmx");
  // Only the map counts as removed, though its emptied folders go too. The note was not made by a
  // build and stays.
  EXPECT_EQ(Build().filesRemoved, 1);
  EXPECT_EQ(PackagedNames(), Names{"notes.txt"});
  EXPECT_FALSE(std::filesystem::exists(m_dir.path("out/level")));
}

TEST_F(PackBuild, ABrokenSourceFailsEveryBuildAndKeepsTheLastGoodFile) {
  Source("layouts/shop.xml", "<layout/>");
  Build();
  Source("layouts/shop.xml", "<layout>\n<label text=oops/>\n</layout>");
  // The second round shows that a failed job is not taken as done: the error returns although the
  // source is unchanged.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Build();
    EXPECT_TRUE(Errors().starts_with("layouts/shop.xml:2: error: malformed XML")) << Errors();
    EXPECT_EQ(Packaged("ccb_data_opt/shop.ccbi"), "<layout/>");
  }
  RemoveSource("layouts/shop.xml");
  Build();
  EXPECT_EQ(PackagedNames(), Names{});
}

// A source's text is its output path, so a and b both claim "same", and c climbs out of the
// folder.
TEST_F(PackBuild, RefusesTwoSourcesForOneFileAndPathsThatLeaveTheFolder) {
  Source("a", "same");
  Source("b", "same");
  Source("c", "../outside");
  Build(kFirstVersion);
  EXPECT_EQ(Errors(),
            "c: error: \"../outside\" is no plain path inside the packaged folder\n"
            "b: error: \"same\" is also made from a\n");
  EXPECT_FALSE(std::filesystem::exists(m_dir.path("outside")));
}

TEST_F(PackBuild, TheExitStatusTellsSuccessFromMistakesAndBadUsage) {
  Source("blueprints.xml", "<BluePrints/>");
  const std::string content = m_dir.path("content"), out = m_dir.path("out");
  EXPECT_EQ(Pack::RunCommandLine(Names{"--content", content, "--out", out}), 0);
  // A missing content folder is a mistake, 1, while a missing or unknown option is bad usage, 2.
  EXPECT_EQ(Pack::RunCommandLine(Names{"--content", content + "-mistyped", "--out", out}), 1);
  EXPECT_EQ(Pack::RunCommandLine(Names{"--content", content}), 2);
  EXPECT_EQ(Pack::RunCommandLine(Names{"--content", content, "--out", out, "--cahce", "x"}), 2);
  // The failed runs must not clear out what the first one packaged.
  EXPECT_EQ(PackagedNames(), Names{"base/blueprints.xml"});
}

}  // namespace
