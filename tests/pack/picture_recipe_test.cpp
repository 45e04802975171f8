/*
 * Writes small SVG sources and style sheets, builds them with the pack fixture and checks the
 * packaged pixels or the exact place of each error. The constructor supplies a palette and a
 * shared shape, #dot, which the tests draw, recolour or replace. Source stores a file, Build packs
 * the whole folder, and then Errors, Row or PackagedNames show the outcome, so a test that changes
 * a source has to build again before it looks. Most pictures are a few pixels in size, so that a
 * whole row can be compared by eye.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "pack/image.h"
#include "pack/support/pack_fixture.h"

namespace {

// Pixels are compared as 0xAARRGGBB, so an opaque colour has FF in front and a clear pixel is 0.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kClear = 0;

class Pictures : public Testing::PackFixture {
 protected:
  Pictures() {
    // The comment inside :root holds a semicolon, which must not end a declaration. --face takes
    // its value from --red, so one variable is reached through another.
    Source("art/palette.css",
           ":root { --red: #f00; /* a; b */ --green: #0f0;\n --blue: #00f; --face: var(--red) }\n"
           ".sea { fill: var(--blue) }");
    // The square is filled by a gradient whose one stop uses --face. A drawing that sets --face
    // around a <use> must therefore recolour the gradient too, not just the shape.
    Source("art/shapes.svg", R"svg(<svg><defs>
      <linearGradient id="paint"><stop stop-color="var(--face)"/></linearGradient>
      <rect id="dot" width="1" height="1" fill="url(#paint)"/>
    </defs></svg>)svg");
  }

  /// The top row of a packaged picture.
  std::vector<std::uint32_t> Row(const std::string& name) const {
    // Stays empty when the picture is missing or does not decode, so a comparison fails instead of
    // reading a null image.
    std::vector<std::uint32_t> row;
    const std::optional<Pack::Image> image = Pack::Image::FromPng(Packaged(name));
    for (int x = 0; image && x < image->Width(); ++x) row.push_back(image->Pixel(x, 0));
    return row;
  }
};

TEST_F(Pictures, UseThePaletteAndRecolourSharedDefinitions) {
  // One pixel for each way to get a colour: the shared dot with the palette's --face, the dot with
  // --face set on its group, a class of the palette, the fallback of an unset variable, and a last
  // column that nothing covers.
  Source("pictures/ui/row.svg", R"svg(<svg width="5" height="1">
    <use href="#dot"/>
    <g style="--face: var(--green)"><use href="#dot" x="1"/></g>
    <rect class="sea" x="2" width="1" height="1"/>
    <rect x="3" width="1" height="1" style="fill: var(--unset, var(--green))"/>
  </svg>)svg");
  Build();
  EXPECT_EQ(Errors(), "");
  EXPECT_EQ(Row("ui/row.png"), (std::vector{kRed, kGreen, kBlue, kGreen, kClear}));

  // Only the palette changes here, yet the picture must be made anew. The first pixel turns blue
  // with --face, the second stays green because its group sets --face itself, and the third clears
  // as .sea no longer fills.
  Source("art/palette.css", ":root { --green: #0f0; --face: #00f } .sea { fill: none }");
  Build();
  EXPECT_EQ(Row("ui/row.png"), (std::vector{kBlue, kGreen, kClear, kGreen, kClear}));
}

TEST_F(Pictures, ASheetExportsEachPictureAndVariantAtItsOwnSize) {
  // The symbol is a helper and gets no file. The x of 50 places "small" within the sheet and must
  // not shift its own picture. "big" takes its file name from data-file and scales a 1 by 1 view
  // up to 2 by 2.
  Source("pictures/icons/all.sheet.svg", R"svg(<svg style="--face: var(--green)">
    <symbol id="private"><use href="#dot"/></symbol>
    <svg id="small" x="50" width="1" height="1"><use href="#private"/></svg>
    <svg id="big" data-file="sub/1 copy" width="2" height="2" viewBox="0 0 1 1"><use href="#small"/></svg>
    <variant id="small_on" of="small" style="--face: var(--blue)"/>
  </svg>)svg");
  Build();
  EXPECT_EQ(Errors(), "");
  // The symbol "private" is absent, and "big" appears under its data-file name, blank included.
  EXPECT_EQ(PackagedNames(),
            (std::vector<std::string>{"icons/small.png", "icons/small_on.png", "icons/sub/1 copy.png"}));
  EXPECT_EQ(Row("icons/small.png"), std::vector{kGreen});
  // The variant draws "small" again with its own --face, which wins over the green that the root
  // of the sheet sets.
  EXPECT_EQ(Row("icons/small_on.png"), std::vector{kBlue});
  // One unit of the view covers two pixels, so both are green.
  EXPECT_EQ(Row("icons/sub/1 copy.png"), (std::vector{kGreen, kGreen}));
}

TEST_F(Pictures, AClassCountsWhenARuleOfItsFileOrOfThePaletteSelectsIt) {
  // "own" is selected by the picture's own sheet, through a child selector within a list, and
  // "sea" by the palette. The blanks around " sea " must not become part of the name.
  Source("pictures/ui/own.svg", R"svg(<svg width="2" height="1">
    <style>g > .own, .other { fill: var(--green) }</style>
    <g><rect class="own" width="1" height="1"/></g><rect class=" sea " x="1" width="1" height="1"/>
  </svg>)svg");
  Build();
  EXPECT_EQ(Errors(), "");
  EXPECT_EQ(Row("ui/own.png"), (std::vector{kGreen, kBlue}));
}

TEST_F(Pictures, MistakesAreNamedWithFileAndLine) {
  // Each entry is one line of a sheet and a part of the message it must give. The raw strings with
  // an x as delimiter hold a bracket followed by a quote, as in var(--a)", which would end a plain
  // raw string too early.
  const std::pair<std::string, std::string> cases[] = {
      {R"x(<svg id="a" width="1" height="1" fill="var(--rde)"/>)x", "unknown variable --rde"},
      {R"x(<svg id="a" style="--a: var(--b); --b: var(--a)" fill="var(--a)"/>)x", "is defined by itself"},
      {R"(<svg id="a" width="1" height="1"><use href="#dto"/></svg>)", "\"#dto\" refers to no id"},
      {R"(<svg id="a" width="1" height="1"><use href="#a"/></svg>)", "\"#a\" is drawn inside itself"},
      {R"(<svg id="a"/>)", "needs a width and a height"},
      {R"(<svg width="1" height="1"/>)", "needs an id"},
      {R"(<variant id="a" of="b"/>)", "has no picture \"b\""},
      {R"(<g id="a"/><g id="a"/>)", "the id \"a\" is taken"},
      {R"(<svg id="a" width="1" height="1"><rect class="sea  see"/></svg>)", "selects the class \"see\""},
      {R"(<style>.own { opacity: .5 }</style><svg id="a" width="1" height="1" class="5"/>)", "the class \"5\""},
      // What the rasteriser would pass over in silence, or draw otherwise than written.
      {R"(<svg id="a" width="1" height="1" viewBox="-50 -50 100"/>)", "viewBox=\"-50 -50 100\" must be 4 numbers"},
      {R"(<svg id="a" width="1" height="1" viewBox="0 0 0 1"/>)", "and a width and a height above 0"},
      {R"(<svg id="a" width="1.5" height="1"/>)", "width=\"1.5\" must be a whole number from 1 to 16384"},
      {R"(<svg id="a" width="1" height="1"><rect widht="1"/></svg>)", "<rect> has no attribute widht"},
      {R"(<svg id="a" width="1" height="1"><rectangle/></svg>)", "<rectangle> is nothing that a picture holds"},
      {R"(<svg id="a" width="1" height="1"><path d="M0 0Q1 1 2 2 3 3"/></svg>)", "d=\"M0 0Q1 1 2 2 3 3\" must be path"},
      {R"x(<svg id="a" width="1" height="1"><g transform="rotate(1 2)"/></svg>)x", "must be matrix, translate"},
      {R"(<svg id="a" width="1" height="1"><g opacity="1.5"/></svg>)", "opacity=\"1.5\" must be a number from 0 to 1"},
      {R"(<svg id="a" width="1" height="1"><g fill="#ff00g0"/></svg>)", "fill=\"#ff00g0\" must be none, a colour"},
      {R"(<svg id="a" width="1" height="1"><g style="opacity: 2"/></svg>)", "the style's opacity must be a number"},
      {R"(<svg id="a" width="1" height="1"><g style="opacty: 1"/></svg>)", "the style's opacty is nothing"},
      {R"x(<svg id="a" width="1" height="1" style="--w: -2"><g stroke-width="var(--w)"/></svg>)x",
       "stroke-width=\"-2\" must be a number at least 0"},
      {R"(<svg data-file="/a" width="1" height="1"/>)", "data-file=\"/a\" must be the picture's path"},
      // Style sheets are held as the attributes are, and so are the selectors and the CSS itself.
      {R"(<style>.a { strok-width: 1 }</style>)", "the property strok-width is nothing that a picture draws"},
      {R"(<style>.a { stroke-linejoin: rond }</style>)", "stroke-linejoin: rond must be one of: miter round bevel"},
      {R"(<style>stop { stop-opacity: 2 }</style>)", "stop-opacity: 2 must be a number from 0 to 1"},
      {R"(<style>#a { fill: none }</style>)", "the selector \"#a\" selects by \"#\""},
      {R"(<style>g, .a:hover { fill: none }</style>)", "the selector \".a:hover\" selects by \":\""},
      {R"(<style>pth { fill: none }</style>)", "names <pth>, which is nothing that a picture holds"},
      {R"(<style>:root { --a: #fff }</style>)", "sets variables only in art/palette.css"},
      {R"(<style>.a { --a: #fff }</style>)", "the variable --a is set in a rule"},
      {R"(<style>.a { fill: none stroke: none }</style>)", "a ; is missing between \"fill: none stroke: none\""},
      {R"(<style>.a { fill }</style>)", "\"fill\" is no declaration"},
      {R"(<style>.a { fill: none </style>)", "the rule \".a\" is not closed with }"},
      {R"(<style>.a { fill: none } } .b {}</style>)", "this } closes no {"},
      {R"(<style>/* a .a { fill: none }</style>)", "this comment is not closed with */"},
      {R"x(<style>.a { stroke-width: var(--w) }</style><svg id="b" width="1" height="1" style="--w: -2" class="a"/>)x",
       "stroke-width: -2 must be a number at least 0"},
      // What the picture draws must show, where it is drawn.
      {R"(<svg id="a" width="1" height="1"><use href="#dot" x="1"/></svg>)", "this is drawn wholly beside the pic"},
      {R"(<svg id="a" width="1" height="1"><rect width="1" height="1" fill="none"/></svg>)",
       "the picture shows nothing"},
  };
  for (const auto& [line, message] : cases) {
    // The line in question is wrapped so that it is always the second of the file. The same file
    // is written over for each case, so no mistake outlives its turn.
    Source("pictures/bad.sheet.svg", "<svg>\n" + line + "\n</svg>");
    Build();
    EXPECT_TRUE(Errors().starts_with("pictures/bad.sheet.svg:2: error: ")) << line << "\n" << Errors();
    EXPECT_NE(Errors().find(message), std::string::npos) << Errors();
  }
}

TEST_F(Pictures, StyleSheetsAreHeldRuleByRuleAtTheLinesOfTheirMistakes) {
  Source("art/palette.css",
         ":root {\n  --blue: #00f;\n  --w: -3 }\n"
         ".sea { fill: var(--blue);\n  strok-width: 1 }\n"
         ".wide { stroke-width: var(--w) } .round { stroke-linejoin: rond }\n");
  Source("pictures/ui/styled.svg", R"svg(<svg width="1" height="1">
    <rect class="sea wide" width="1" height="1"/>
    <style>
      .own { fill: var(--blue);
        stroke: var(--bleu) }
      rect.own { fill-opacity: 7 }
    </style>
  </svg>)svg");
  Build();
  EXPECT_THAT(Errors(), testing::HasSubstr("art/palette.css:5: error: the property strok-width is nothing"));
  EXPECT_THAT(Errors(), testing::HasSubstr("art/palette.css:6: error: stroke-linejoin: rond must be one of"));
  EXPECT_THAT(Errors(), testing::HasSubstr("art/palette.css:6: error: stroke-width: -3 must be a number at least 0"));
  EXPECT_THAT(Errors(), testing::HasSubstr("pictures/ui/styled.svg:5: error: unknown variable --bleu"));
  EXPECT_THAT(Errors(), testing::HasSubstr("pictures/ui/styled.svg:6: error: fill-opacity: 7 must be a number from 0"));
  // Each error ends in a line break, so this also shows that no report comes twice and none is
  // added for the rules that hold.
  EXPECT_EQ(std::ranges::count(Errors(), '\n'), 5) << Errors();
}

// The value that an unknown variable leaves is no second mistake.
TEST_F(Pictures, AnUnknownVariableIsOneErrorAtTheLineOfItsAttribute) {
  Source("pictures/ui/dot.svg", R"svg(<svg width="1" height="1">
    <rect width="1" height="1"
          fill="var(--bleu)" stroke="var(--red)"/>
  </svg>)svg");
  Build();
  // Compares the whole text: a second complaint about the fill having no usable colour would fail
  // here.
  EXPECT_EQ(Errors(), "pictures/ui/dot.svg:3: error: unknown variable --bleu\n");
}

// A comment or a rule that is left open swallows the rules after it: its one error is not followed by one for each
// class or colour that it swallowed.
TEST_F(Pictures, AStyleSheetLeftOpenIsOneErrorAtItsLine) {
  // The picture uses a class of the palette and a variable of it, both of which the broken
  // palettes below swallow, so follow-up errors would have every chance to appear.
  Source("pictures/ui/row.svg", R"svg(<svg width="2" height="1">
    <rect class="sea" width="1" height="1"/><rect class="own" x="1" width="1" height="1"/>
    <style>.own { fill: var(--green) }</style>
  </svg>)svg");
  const std::pair<std::string, std::string> palettes[] = {
      {":root { --green: #0f0;\n /* the sea\n --blue: #00f }\n/* its paint */ .sea { fill: var(--blue) }",
       "art/palette.css:2: error: this comment is not closed with */ before the /* on line 4\n"},
      {":root { --green: #0f0; --blue: #00f }\n.sea { fill: var(--blue)\n.flat { stroke: none }",
       "art/palette.css:2: error: the rule \".sea\" is not closed with }\n"},
  };
  for (const auto& [palette, error] : palettes) {
    Source("art/palette.css", palette);
    Build();
    EXPECT_EQ(Errors(), error);
  }

  // The palette is whole again, so the one error left has to come from the picture's own sheet.
  // The comment after the declaration is closed; the rule around it is not.
  Source("art/palette.css", ":root { --green: #0f0; --blue: #00f } .sea { fill: var(--blue) }");
  Source("pictures/ui/row.svg", R"svg(<svg width="2" height="1">
    <rect class="sea" width="1" height="1"/><rect class="own" x="1" width="1" height="1"/>
    <style>
      .own { fill: var(--green) /* green */
    </style>
  </svg>)svg");
  Build();
  EXPECT_EQ(Errors(), "pictures/ui/row.svg:4: error: the rule \".own\" is not closed with }\n");
}

// A drawing placed wholly off its picture is reported at the drawing, though the rest of the picture shows; what
// lies across the edge, or is only defined there, is no mistake.
TEST_F(Pictures, ADrawingWhollyBesideTheCanvasIsReportedAtIt) {
  // The canvas reaches from 0 to 4 both ways. The rectangle at -2 still covers half of it, and the
  // <use> at -38 brings a shape defined at 40 to 2, so both hold. The group moved down by 9, the
  // dot at 7 and the nested <svg>, which ends at -9 + 4 = -5, lie wholly outside.
  Source("pictures/ui/far.svg", R"svg(<svg width="4" height="4">
    <defs><rect id="away" x="40" width="1" height="1" class="sea"/></defs>
    <rect x="-2" width="4" height="4" class="sea"/>
    <g transform="translate(0 9)">
      <rect width="1" height="1" class="sea"/>
    </g>
    <g><rect x="1" width="1" height="1" class="sea"/>
      <use href="#dot" x="7"/></g>
    <use href="#away" x="-38"/>
    <svg x="-9" width="4" height="4"><rect width="4" height="4" class="sea"/></svg>
  </svg>)svg");
  Build();
  const std::string beside = ": error: this is drawn wholly beside the picture's canvas of 4x4 px";
  EXPECT_EQ(Errors(), "pictures/ui/far.svg:4" + beside + "\npictures/ui/far.svg:8" + beside +
                          "\npictures/ui/far.svg:10" + beside + "\n");
}

TEST_F(Pictures, APictureThatShowsNothingIsReportedAtTheEntryThatNamesIt) {
  Source("pictures/icons/all.sheet.svg", R"svg(<svg>
    <svg id="spot" width="1" height="1"><use href="#dot"/></svg>
    <variant id="spot_gone" of="spot" style="--face: transparent"/>
    <svg id="blank" width="1" height="1"/>
  </svg>)svg");
  Build();
  EXPECT_THAT(Errors(), testing::HasSubstr("pictures/icons/all.sheet.svg:3: error: the picture shows nothing"));
  EXPECT_THAT(Errors(), testing::HasSubstr("pictures/icons/all.sheet.svg:4: error: the picture shows nothing"));
  EXPECT_EQ(std::ranges::count(Errors(), '\n'), 2) << Errors();
}

TEST_F(Pictures, APictureThatTwoSourcesMakeIsReportedAtBoth) {
  // Two clashes at once: "heal" is made by two sheets, and "hit" by a sheet and by a file of its
  // own.
  Source("pictures/icon.sheet.svg", "<svg>\n<svg data-file=\"heal\" width=\"1\" height=\"1\"/>\n</svg>");
  Source("pictures/skills.sheet.svg",
         "<svg>\n<svg id=\"hit\" width=\"1\" height=\"1\"/>\n<svg data-file=\"heal\" width=\"1\" "
         "height=\"1\"/>\n</svg>");
  Source("pictures/hit.svg", "<svg width=\"1\" height=\"1\"/>");
  Build();
  // Each of the two entries names the other with its line, so either can be found from either
  // error.
  EXPECT_THAT(
      Errors(),
      testing::HasSubstr("pictures/skills.sheet.svg:3: error: \"heal.png\" is made at pictures/icon.sheet.svg:2 too"));
  EXPECT_THAT(
      Errors(),
      testing::HasSubstr("pictures/icon.sheet.svg:2: error: \"heal.png\" is made at pictures/skills.sheet.svg:3 too"));
  // A picture with a file to itself is named without a line, as the whole file makes it.
  EXPECT_THAT(Errors(),
              testing::HasSubstr("pictures/skills.sheet.svg:2: error: \"hit.png\" is made at pictures/hit.svg too"));
}

}  // namespace
