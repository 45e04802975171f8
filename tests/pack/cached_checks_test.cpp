/*
 * Holds the cache of pictures, sounds and rigs to one rule: what comes from it is judged like what
 * is made afresh. The first test builds sources with known mistakes over an empty cache, then
 * twice more over the filled one, and compares the whole error text. The second calls RenderPng
 * directly with three workbenches over one cache: the first accepts and stores a blank picture,
 * the next has a stricter requirement, and the last meets spoilt files.
 */
#include <gmock/gmock.h>

#include "pack/image.h"
#include "pack/recipe.h"
#include "pack/support/pack_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using CachedChecks = Testing::PackFixture;

constexpr const char* kBlank = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)";

/// Refuses a picture without ink, as the picture recipe does.
std::function<bool(const Pack::Image&)> Showing(Pack::Workbench& bench) {
  // The lambda keeps a reference to the workbench, so the workbench must outlive the function that
  // is returned here.
  return [&bench](const Pack::Image& image) {
    if (!image.ShowsAnything()) bench.diagnostics.Error({"blank.svg"}, "the picture shows nothing");
    return image.ShowsAnything();
  };
}

// The mistakes that are found while a costly step makes what the cache keeps.
TEST_F(CachedChecks, AWarmCacheGivesTheMistakesOfAnEmptyOne) {
  Source("art/palette.css", ":root { --ink: #000; --red: #f00; }");
  Source("pictures/ui/shown.svg",
         R"svg(<svg width="2" height="2"><rect width="2" height="2" fill="var(--red)"/></svg>)svg");
  Source("pictures/ui/blank.svg", R"svg(<svg width="2" height="2"><rect width="2" height="2" fill="none"/></svg>)svg");
  // The second rectangle spans x from 9 to 11 on a canvas that ends at 2. The first one lies on
  // the canvas, so this picture still shows something and only its second line is at fault.
  Source("pictures/ui/beside.svg", R"svg(<svg width="2" height="2"><rect width="2" height="2" fill="var(--red)"/>
    <rect x="9" width="2" height="2" fill="var(--red)"/></svg>)svg");
  // In "long" the second voice starts at 3 and lasts 3 seconds, which gives 6.0 s against the
  // limit of 5.0 s.
  Source("sounds/all.xml", R"(<sounds>
    <sound name="beep"><voice>synth 0.1 square 440</voice></sound>
    <sound name="long"><voice>synth 3 sine 440</voice><voice at="3">synth 3 sine 440</voice></sound>
    <sound name="hushed"><voice>synth 0.2 sine 440</voice><voice>synth 0.2 sine 220 vol 0</voice></sound>
    </sounds>)");
  Source("cast/doll.svg", R"(<svg><rect id="body" x="-10" y="-40" width="20" height="40" paint="fur"/></svg>)");
  Source("cast/doll.rig",
         "art doll.svg\ncolours fur=red\nbone body\nstill doll.png 64x64 at=900,900\npose stand rest\n"
         "anim idle loop\n  key 5 stand\n");

  Build(Pack::AllRecipes(), "cold");
  const std::string cold = Errors();
  for (const char* mistake : {
           "pictures/ui/blank.svg:1: error: the picture shows nothing",
           "pictures/ui/beside.svg:2: error: this is drawn wholly beside the picture's canvas of 2x2 px",
           "sounds/all.xml:3: error: lasts 6.0 s, but an effect lasts 5.0 s at most",
           "sounds/all.xml:4: error: this voice makes no sound that can be heard beside the others",
           "cast/doll.rig:4: error: the picture \"doll.png\" shows nothing",
       }) {
    EXPECT_THAT(cold, HasSubstr(mistake));
  }
  EXPECT_FALSE(fs::is_empty(m_dir.path("cache")));

  // Into a new folder, so that every job runs again, and into the first one, whose failed jobs run again.
  for (const char* out : {"warm", "cold"}) {
    Build(Pack::AllRecipes(), out);
    // The texts must be equal as a whole, so a report that is lost, doubled or moved to another
    // place fails here too.
    EXPECT_EQ(Errors(), cold) << out;
    EXPECT_TRUE(fs::exists(m_dir.path(std::string(out) + "/ui/shown.png"))) << out;
    EXPECT_TRUE(fs::exists(m_dir.path(std::string(out) + "/sound/fx/fx_beep.ogg"))) << out;
  }
}

// An earlier pumo-pack that required less kept a drawing as good; what this one requires holds all the same.
TEST(CachedPictures, AreHeldToTheRequirementsOfTheBuildThatFetchesThem) {
  const Testing::TempDir dir;
  const Pack::Cache cache(dir.path("cache"));
  Pack::Workbench earlier{cache};
  // This requirement accepts whatever is drawn, so the blank picture counts as good and goes into
  // the cache.
  EXPECT_TRUE(Pack::RenderPng(kBlank, {"blank.svg"}, earlier, [](const Pack::Image&) { return true; }));

  const Pack::Cache none;
  Pack::Workbench uncached{none};
  EXPECT_FALSE(Pack::RenderPng(kBlank, {"blank.svg"}, uncached, Showing(uncached)));
  Pack::Workbench later{cache};
  EXPECT_FALSE(Pack::RenderPng(kBlank, {"blank.svg"}, later, Showing(later)));
  EXPECT_THAT(later.diagnostics.Text(), HasSubstr("blank.svg: error: the picture shows nothing"));
  EXPECT_EQ(later.diagnostics.Text(), uncached.diagnostics.Text());

  // A damaged entry is no picture.
  for (const auto& entry : fs::recursive_directory_iterator(dir.path("cache"))) {
    // Each regular file below the cache is overwritten, so the test needs no knowledge of how
    // entries are named.
    if (entry.is_regular_file()) dir.write(fs::relative(entry.path(), dir.path()).string(), "PNG, cut short");
  }
  Pack::Workbench damaged{cache};
  // The requirement passes anything, so a false result can only come from the damaged entry.
  EXPECT_FALSE(Pack::RenderPng(kBlank, {"blank.svg"}, damaged, [](const Pack::Image&) { return true; }));
  EXPECT_THAT(damaged.diagnostics.Text(), HasSubstr("blank.svg: error: the cache holds a damaged copy"));
}

}  // namespace
