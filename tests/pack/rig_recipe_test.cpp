/*
 * Builds a small doll from art, a shared rig description and a few lines of each test, then reads
 * back the packaged sprite data and pictures. SetUp writes the parts that stay the same; BuildDoll
 * adds the test's lines in a .rig file that includes them, and packs everything. Animation and
 * Picture decode the results, and FromFeet brings boxes back to the doll's own coordinates, so
 * that expected numbers can be worked out from the art.
 */
#include "action/data/sprite_info.h"
#include "pack/command.h"
#include "pack/image.h"
#include "pack/property_xml.h"
#include "pack/support/pack_fixture.h"

namespace {

using Pack::Image;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

/// A doll whose body is a block of 20 by 40 pixels, with a fist of 10 by 10.
class RigRecipe : public Testing::PackFixture {
 protected:
  void SetUp() override {
    // --red-shade is the darker partner of --red; the underside of a cel in red is expected in it,
    // as 0xFF880000.
    Source("art/palette.css", ":root { --ink: #000; --red: #f00; --red-shade: #800; --blue: #00f; }");
    // The origin lies between the feet and y grows downwards: the body reaches from -40 to 0, and
    // the tall hat sits on it from -70 to -40. The blob is two squares that overlap between x -10
    // and 10.
    Source("cast/doll.svg", R"(<svg>
      <rect id="body" x="-10" y="-40" width="20" height="40" paint="fur"/>
      <rect id="fist" x="-5" y="-5" width="10" height="10" paint="fur"/>
      <rect id="hat-tall" x="-5" y="-70" width="10" height="30" paint="fur"/>
      <g id="blob" cel="fur"><path d="M-30 -40h40v40h-40z"/><path d="M-10 -40v40h40v-40z"/></g></svg>)");
    // The body's solid=10,0,-20 gives a box of half-width 10 about (0,-20), and the fist rests at
    // the same point. The hat has no plain drawing, so it shows just where a pose, key or look
    // asks for hat:tall.
    Source("cast/doll.inc", R"(art doll.svg
      without hat
      colours fur=red
      bone body solid=10,0,-20
      bone fist parent=body at=0,-20
      bone hat
      pose stand rest
      pose dressed body:blob hat:tall
      anim idle loop
        key 5 stand
      anim walk loop
        key 5 rest
      anim pain
        key 5 rest
      anim pain_air
        key 5 rest
      anim land
        key 5 rest
      anim rise
        key 5 rest)");
  }

  void BuildDoll(const std::string& lines) {
    Source("cast/doll.rig", "include doll.inc\n" + lines);
    Build();
  }

  SmartPtr<tAnimInfo> Animation(const char* name) const {
    tObjectInfo sprite;
    EXPECT_TRUE(Pack::FromScrambledBin(Packaged("data_ntp/sprite/doll.bin"), sprite)) << Errors();
    const SmartPtr<tAnimInfo>* animation = sprite.AnimInfo.Find(name);
    // A name that is not found gives a new tAnimInfo and not null, so a caller can use the result
    // with -> at once.
    return animation ? *animation : tAnimInfo::Create();
  }

  // A missing picture becomes a single pixel, so checks of its size fail instead of an empty
  // optional being read.
  Image Picture(const std::string& path) const { return Image::FromPng(Packaged(path)).value_or(Image(1, 1)); }
};

// Boxes are stored in the pixels of the cropped picture, whose offset is where the feet lie in it.
// Taking the offset off makes them independent of the crop; the size stays as it is.
Math::float4 FromFeet(const Math::float4& box, const tFrameInfo& frame) {
  return {box.x - frame.Offset.x, box.y - frame.Offset.y, box.z, box.w};
}

TEST_F(RigRecipe, BoxesFollowTheDrawingInACroppedPicture) {
  // The key has 2 frames of 2 ticks. With linear ease the fist is halfway at 30 in the first frame
  // and at 60 in the second.
  BuildDoll("anim punch\n key 2x2 fist=60,0 hit=7,fist,10,10 ease=linear");
  const SmartPtr<tAnimInfo> punch = Animation("punch");
  ASSERT_EQ(punch->FrameInfo.Size(), 2);
  // The fist's centre is at (30,-20), and half of the 10 by 10 box is taken off each way:
  // (25,-25).
  EXPECT_EQ(FromFeet(punch->FrameInfo[0]->AttackBox, *punch->FrameInfo[0]), Math::float4(25, -25, 10, 10));

  const tFrameInfo& last = *punch->FrameInfo[1];
  EXPECT_EQ(last.Frame, "sprite:character/doll/punch_01.png");
  EXPECT_EQ(FromFeet(last.AttackBox, last), Math::float4(55, -25, 10, 10));
  // The body's own box stays where it was while the fist moves: half-width 10 about (0,-20).
  EXPECT_EQ(FromFeet(last.BoundBox, last), Math::float4(-10, -30, 20, 20));
  const Image picture = Picture("sprite_opt/character/doll/punch_01.png");
  // From the body's left edge at -10 to the fist's right edge at 65 are 75 pixels, and the crop
  // leaves one more on each side.
  EXPECT_EQ(picture.Width(), 75 + 2);
  EXPECT_EQ(picture.Height(), 40 + 2);
  // Ties the data to the drawing: the box's first pixel, read in picture coordinates, must fall on
  // the fist itself.
  EXPECT_EQ(picture.Pixel(static_cast<int>(last.AttackBox.x), static_cast<int>(last.AttackBox.y)), kRed);

  tObjectList list;
  ASSERT_TRUE(Pack::FromScrambledBin(Packaged("data_ntp/data_sprite_character.bin"), list));
  EXPECT_TRUE(list.ObjList.Contains("doll"));
}

TEST_F(RigRecipe, AnAttackOpensByChoosingItsIdAndEveryDashEndsInAStop) {
  // The keys last 6, 3 and 6 ticks, so they begin at ticks 0, 6 and 9. The dash covers 30 in 12
  // ticks and so ends in the middle of the last key.
  BuildDoll(R"(anim punch
    key 6 sound=swish dash=30,12
    key 3 hit=7,fist,9,9
    key 6 hit=8,fist,9,9 fist=20,0 shoot=pea,fist)");
  const SmartPtr<tAnimInfo> punch = Animation("punch");
  std::string order;
  for (const auto& notify : punch->NotifyInfo) {
    // sizeof counts the terminating zero as well, which makes 12 and so cuts off the underscore
    // after tAnimNotify too.
    order += notify->GetRtti()->GetName().Str().substr(sizeof "tAnimNotify") + "@" + std::to_string(notify->Time) + " ";
  }
  // Tick 9 comes at 15.0 hundredths: the second attack is chosen as its frame appears, and the shot a tick later.
  ASSERT_EQ(order,
            "ChangeAttackInfoIndex@0 PlaySound@0 Move@0 ChangeAttackInfoIndex@14 ResetAttackedActor@14 "
            "SpawnProjectile@16 Move@19 ");
  // The id 7 is chosen at time 0, although the first hit comes with the second key.
  EXPECT_EQ(punch->NotifyInfo[0].Downcast<tAnimNotify_ChangeAttackInfoIndex>()->ChangeAttackInfoIndex, 7);
  // Gliding 30 to a standstill in 12 ticks, or 0.2 seconds, needs a start speed of 2 * 30 / 0.2 =
  // 300 and a slowing of 300 / 0.2 = 1500.
  EXPECT_EQ(punch->NotifyInfo[2].Downcast<tAnimNotify_Move>()->MoveForce, 300);
  EXPECT_EQ(punch->NotifyInfo[2].Downcast<tAnimNotify_Move>()->Reduction, -1500);
  // The last notify is the stop: a Move with no force as the dash ends.
  EXPECT_EQ(punch->NotifyInfo[6].Downcast<tAnimNotify_Move>()->MoveForce, 0);
  // The shot leaves from the fist where the third key puts it, 20 forward of its rest at (0,-20).
  EXPECT_EQ(punch->NotifyInfo[5].Downcast<tAnimNotify_SpawnProjectile>()->Position - punch->FrameInfo[2]->Offset,
            Math::float2(20, -20));
  // A frame of 6 ticks is stored a little shorter than 6/60 of a second, yet longer than 5/60.
  EXPECT_GT(punch->FrameInfo[0]->Delay, 5 / 60.f);
  EXPECT_LT(punch->FrameInfo[0]->Delay, 6 / 60.f);
}

TEST_F(RigRecipe, LooksShareOneCropAndLikeFramesOnePicture) {
  BuildDoll("look cold fur=blue hat:tall");
  // Both animations show the doll at rest, so walk refers to the picture made for idle instead of
  // having a copy.
  EXPECT_EQ(Animation("walk")->FrameInfo[0]->Frame, "sprite:character/doll/idle_00.png");
  const Image plain = Picture("sprite_opt/character/doll/idle_00.png");
  const Image cold = Picture("sprite_opt/character/doll/cold/idle_00_cold.png");
  // The look adds the hat, so its drawing is 40 + 30 = 70 high, plus the margin of 2. The plain
  // picture has to be as high, although it has no hat: one offset serves both.
  ASSERT_EQ(cold.Height(), 70 + 2);
  ASSERT_EQ(plain.Height(), cold.Height());
  // Row 5 lies in the hat's part of the crop, clear without the hat and blue with it; row 60 lies
  // in the body.
  EXPECT_EQ(plain.Pixel(11, 5), 0u);
  EXPECT_EQ(cold.Pixel(11, 5), kBlue);
  EXPECT_EQ(plain.Pixel(11, 60), kRed);
}

TEST_F(RigRecipe, NothingSinksIntoTheGround) {
  // The first pose lays the doll on its side by turning the root a quarter, with "ground" to bring
  // it to rest. The second test case pushes the fist 80 down, far below the floor, and the fist's
  // sole is what has to stop it.
  BuildDoll(R"(bone fist sole=-5,-5,5,5
    pose stand rest ground root=0,-90,90
    anim dig
      key 1 rest fist=30,80 hit=1,fist,10,10)");
  const SmartPtr<tFrameInfo> lying = Animation("idle")->FrameInfo[0];
  // The box ends at -20 + 20 = 0, exactly on the ground.
  EXPECT_EQ(FromFeet(lying->BoundBox, *lying), Math::float4(10, -20, 20, 20));
  const SmartPtr<tFrameInfo> digging = Animation("dig")->FrameInfo[0];
  // The sole reaches 5 below the fist's centre, so the centre is lifted to -5 and the box spans
  // -10 to 0.
  EXPECT_EQ(FromFeet(digging->AttackBox, *digging), Math::float4(25, -10, 10, 10));
}

TEST_F(RigRecipe, ACelOfSeveralShapesHasOneOutlineAndAShadedUnderside) {
  // The feet are at (50,50), so the blob covers x 20 to 80 and y 10 to 50. The fist is left out
  // because it would lie right over the first pixel that is looked at.
  BuildDoll("still blob.png 100x60 at=50,50 body:blob fist:none");
  const Image blob = Picture("blob.png");
  ASSERT_EQ(blob.Width(), 100) << Errors();
  EXPECT_EQ(blob.Pixel(50, 30), kRed);
  // The first square ends at x 60, inside the second. An outline drawn for each shape by itself
  // would leave ink here.
  EXPECT_EQ(blob.Pixel(60, 30), kRed);
  EXPECT_EQ(blob.Pixel(50, 48), 0xFF880000);
  // Just below the blob's lower edge at 50 runs the common outline, in the black of --ink.
  EXPECT_EQ(blob.Pixel(50, 51), 0xFF000000);
}

TEST_F(RigRecipe, APictureWithACameoIsRedrawnWhenTheRigChanges) {
  // At zoom 2 and flipped, the fist's centre lies at 50 - 2 * 15 = 20 across and 90 - 2 * 20 = 50
  // down.
  Source("pictures/poster.svg", R"(<svg width="99" height="99">
    <image width="99" height="99" href="cast:doll zoom=2 at=50,90 flip fist=15,0"/></svg>)");
  BuildDoll("");
  EXPECT_EQ(Picture("poster.png").Pixel(20, 50), kRed) << Errors();
  // Where the fist would be without the flip there is nothing.
  EXPECT_EQ(Picture("poster.png").Pixel(80, 50), 0u);
  // The poster's source is untouched; the new colour can reach it just through the rig that it
  // names.
  BuildDoll("colours fur=blue");
  EXPECT_EQ(Picture("poster.png").Pixel(20, 50), kBlue);
}

TEST_F(RigRecipe, TheContactSheetShowsAttackBoxes) {
  // The attack box is far larger than the doll, so its edge can be looked for well away from any
  // drawing.
  BuildDoll("anim punch\n key 1 hit=1,fist,200,200");
  const std::vector<std::string> line = {"sheet", "--content", m_dir.path("content"),       "--rig",
                                         "doll",  "--out",     m_dir.path("out/sheet.png"), "punch"};
  ASSERT_EQ(Pack::RunCommandLine(line), 0);
  // Written into the output folder, the sheet can be read back like a packaged picture. The bounds
  // ask for a strong red with little blue, not for an exact shade.
  const std::uint32_t edge = Picture("sheet.png").Pixel(8, 50);
  EXPECT_GT((edge >> 16) & 0xFF, 0xE0u);
  EXPECT_LT(edge & 0xFF, 0x40u);
}

TEST_F(RigRecipe, MistakesAreReportedWithTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"anim x\n key 2 elbow=1,2", R"(doll.rig:3: error: "elbow=1,2" names no bone)"},
      {"anim x\n key 2 fist=1,up", R"(doll.rig:3: error: "fist=1,up" needs a number)"},
      {"anim x\n key 0 rest", R"(doll.rig:3: error: "0" TICKSxFRAMES must be a whole number from 1 to 600)"},
      {"anim x\n key ax2 rest", R"(doll.rig:3: error: "ax2" should read like)"},
      {"anim x\n key 2\n key 2 hit=1,fist,20,-5",
       R"(doll.rig:4: error: "hit=1,fist,20,-5" W,H must be a number from 1)"},
      {"anim x\n key 2 box=5,0,-5,10", "must have its left before its right"},
      {"anim x loop=1\n key 2", R"(doll.rig:2: error: "loop=1" takes no value)"},
      {"bone body z=up", R"("z=up" needs a number)"},
      {"anim x", R"(doll.rig:2: error: "x" has no keys)"},
      {"pose stand stand", R"(doll.rig:2: error: "stand" is made of itself)"},
      {"include lost.inc", "doll.rig:2: error: cannot read"},
      {"bone body parent=fist", "must name an earlier bone"},
      {"anim x\n key 2 fist:open", R"(the art has neither "fist-open" nor "open")"},
      {"anim idle loop\n key 2 armour", "must not loop: its protection"},
      {"anim x\n key 2 dash=-20,10", "can only glide backwards"},
      {"bone body solid=0", "needs a body box"},
      // Whatever a line or a word holds beyond what it takes.
      {"scale 0.9 7 whatever", R"(doll.rig:2: error: "7 whatever" is more than a line "scale" takes)"},
      {"art doll.svg extra.svg", R"(doll.rig:2: error: "extra.svg" is more than a line "art" takes)"},
      {"bone fist at=0,-20,5", R"(doll.rig:2: error: "at=0,-20,5" takes no more than 2 values)"},
      {"bone body size=1,1,5", R"(doll.rig:2: error: "size=1,1,5" takes no more than 2 values)"},
      {"anim x\n key 2 fist=1,2,3,1,1,9", R"(doll.rig:3: error: "fist=1,2,3,1,1,9" takes no more than 5 values)"},
      {"anim x\n key 2 hit=1,fist,20,20,0,0,7", R"("hit=1,fist,20,20,0,0,7" takes no more than 6 values)"},
      {"still doll.png 64x64 at=1,2,3", R"(doll.rig:2: error: "at=1,2,3" takes no more than 2 values)"},
      {"bone at=1,2", R"(doll.rig:2: error: "at=1,2" must be a name of letters, digits and "_")"},
      // A picture that shows nothing, as the figure stands beside the still's frame.
      {"still doll.png 64x64 at=900,900", R"(doll.rig:2: error: the picture "doll.png" shows nothing)"},
      {"pose up=1 rest", R"(doll.rig:2: error: "up=1" must be a name of letters, digits and "_")"},
  };
  for (const auto& [lines, complaint] : cases) {
    BuildDoll(lines);
    // Looks for the complaint among all errors, as one mistake may lead to others.
    EXPECT_NE(Errors().find(complaint), std::string::npos) << lines << "\n" << Errors();
  }
}

TEST_F(RigRecipe, APartOfSharedArtIsDrawnWhenAnyRigThatReadsItOrAPictureOfOneDrawsIt) {
  Source("cast/shared.svg", R"svg(<svg>
    <linearGradient id="shine"/>
    <rect id="cap" width="4" height="4" fill="url(#shine)"/>
    <g id="bow"><use href="#knot"/></g>
    <path id="knot" d="M0 0h4v4z" paint="fur"/>
    <rect id="sash" width="9" height="2" paint="fur"/>
    <rect id="tassel" width="2" height="9" paint="fur"/></svg>)svg");
  Source("cast/kite.rig",
         "object\nart shared.svg\nwithout main\ncolours fur=red\nbone main\nanim fly loop\n key 2 main:sash");
  Source("pictures/poster.svg",
         R"(<svg width="50" height="50"><image width="50" height="50" href="cast:kite main:bow"/></svg>)");
  BuildDoll("art shared.svg\nanim wave\n key 2 hat:cap");
  // The whole text is compared, so neither the gradient nor a part used by just one reader may be
  // reported.
  EXPECT_EQ(Errors(),
            "cast/shared.svg:7: error: \"tassel\" is a part that nothing draws: no bone, key, look, pose or still "
            "of a rig that reads this file asks for it\n");

  // With the poster gone nobody asks for "bow", though both rigs still read the file.
  RemoveSource("pictures/poster.svg");
  Build();
  EXPECT_NE(Errors().find("cast/shared.svg:4: error: \"bow\" is a part that nothing draws"), std::string::npos)
      << Errors();
}

TEST_F(RigRecipe, TheShorthandOfTheArtIsHeldToItsRulesAtItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(cel="fur" depth="abc")", R"(doll.svg:3: error: depth="abc" must be a number from 0 to 64)"},
      {R"(paint="fur" line="oops")", R"(doll.svg:3: error: line="oops" must be a number from 0 to 64)"},
      {R"(cel="fur" line="-2")", R"(doll.svg:3: error: line="-2" must be a number from 0 to 64)"},
      {R"(paint="fur red")", R"(doll.svg:3: error: paint="fur red" must be a colour of the palette or of the rig)"},
      {R"(line="2" pen="#f00")", R"(doll.svg:3: error: pen="#f00" must be a colour)"},
      {R"(cel="")", R"(doll.svg:3: error: cel="" must be a colour)"},
      {R"(paint="fur" colours="glow")", R"(doll.svg:3: error: colours="glow" must be NAME=COLOUR)"},
  };
  for (const auto& [attributes, complaint] : cases) {
    Source("cast/doll.svg", std::string("<svg>\n") + R"(<rect id="fist" width="10" height="10" paint="fur"/>)" +
                                "\n<rect id=\"body\" width=\"20\" height=\"40\" " + attributes + "/></svg>");
    BuildDoll("");
    EXPECT_NE(Errors().find(complaint), std::string::npos) << attributes << "\n" << Errors();
  }
}

TEST_F(RigRecipe, AnEffectMustEnd) {
  // The animation does not loop and its last key still shows the fist, so the effect would stay on
  // the screen.
  Source("cast/effect.rig", "object\nart doll.svg\ncolours fur=red\nbone fist\nanim lightning\n key 2");
  Build();
  EXPECT_NE(Errors().find("\"lightning\" of effect must vanish"), std::string::npos) << Errors();
}

}  // namespace
