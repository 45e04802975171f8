/*
 * Builds small tunes and sound recipes in a temporary content folder, then checks the lengths of
 * the packaged Ogg files or the text of the reported mistakes. The fixture's tests write their
 * sources first, run one build and read its results. The Tune and Waveform tests call the reader
 * and the loudness step directly, without files. Expected messages carry line numbers, so adding
 * or removing a line inside a recipe string shifts the numbers expected after it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "pack/sound/tune.h"
#include "pack/sound/waveform.h"
#include "pack/support/pack_fixture.h"

namespace {

using Pack::Waveform;
using testing::HasSubstr;
using Sounds = Testing::PackFixture;

std::string Tune(const char* loopLine, const char* bars) {
  return std::string("X:1\n") + loopLine + "\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + bars + "\n";
}

/// The length of an Ogg file in samples stands in the header of its last page.
int64_t SampleCount(const std::string& ogg) {
  int64_t samples = 0;
  // The eight-byte sample position follows the four letters of the page mark and two single bytes,
  // hence offset 6. It is copied because it may lie unaligned, and its byte order needs a
  // little-endian host. Without any page the result stays 0.
  if (const size_t page = ogg.rfind("OggS"); page != std::string::npos) std::memcpy(&samples, &ogg[page + 6], 8);
  return samples;
}

TEST_F(Sounds, ALoopIsExactlyAsLongAsItsBeatsAndAnEffectAsItsVoices) {
  // Two bars of four beats fill the 8 beats declared, and 8 * 0.5 s gives the 4 s expected below.
  Source("music/round.abc", Tune("N:loop 8 beats", "CEGc|GECE|"));
  // The second voice starts at 0.4 s and lasts 0.1 s, so the effect ends at 0.5 s.
  Source("sounds/all.xml", R"(<sounds><sound name="beep">
    <voice>synth 0.1 square 440</voice><voice at="0.4">synth 0.1 square 880</voice></sound></sounds>)");
  Build();
  EXPECT_EQ(Errors(), "");
  EXPECT_EQ(SampleCount(Packaged("sound/bgm/bgm_round.ogg")), 4 * Waveform::kSampleRate);
  EXPECT_EQ(SampleCount(Packaged("sound/fx/fx_beep.ogg")), Waveform::kSampleRate / 2);
}

TEST_F(Sounds, MistakesNameTheirFileAndLine) {
  // The short bar stands between two full ones, since a short first or last bar would pass as a
  // pickup or an ending.
  Source("music/limp.abc", Tune("N:played once", "CEGc|GEC|CEGc|"));
  // Four beats last 2 s, while the 64 declared last 64 * 0.5 = 32 s.
  Source("music/short.abc", Tune("N:loop 64 beats", "CEGc|"));
  // Written out without the Q: line that Tune adds, so the loop's beats have no tempo to give them
  // a length.
  Source("music/free.abc", "X:1\nN:loop 8 beats\nM:4/4\nL:1/4\nK:C\nCEGc|GECE|\n");
  Source("sounds/all.xml",
         "<sounds><sound name='a'>\n<voice>synth 0.1 sine 440 wobble</voice></sound>\n"
         "<sound name='b'>\n<voice at='3'>synth 3 sine 440</voice></sound></sounds>");
  Source("sounds/late.xml", "<sounds><sound name='c'>\n<voice at='7'>synth 0.1 sine 440</voice></sound></sounds>");
  Build();
  EXPECT_THAT(Errors(), HasSubstr("music/limp.abc:7: error: this bar holds 3 units of L:1/4, but M:4/4 holds 4"));
  EXPECT_THAT(Errors(), HasSubstr("music/short.abc:2: error: the tune lasts"));
  EXPECT_THAT(Errors(), HasSubstr("but its loop 32.0 s"));
  EXPECT_THAT(Errors(), HasSubstr("music/free.abc:2: error: a loop needs"));
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:2: error: sox failed"));
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:3: error: lasts 6.0 s, but an effect lasts 5.0 s at most"));
  EXPECT_THAT(Errors(), HasSubstr("sounds/late.xml:2: error: at=\"7\" must be a number from 0 to 5"));
  EXPECT_THAT(PackagedNames(), testing::IsEmpty());
}

TEST_F(Sounds, ARecipeIsReadThroughItsDeclarationsAndWhatSoxMakesIsHeld) {
  Source("sounds/all.xml", R"(<sounds>
  <sound name="a" gian="-3"><voice>synth 0.1 sine 440</voice></sound>
  <sound name="b"><vocie>synth 0.1 sine 440</vocie></sound>
  <sound name="c" gain="40"><voice>synth 0.1 sine 440</voice></sound>
  <sound name="d"><voice>synth -1 sine 440</voice></sound>
  <sound name="e"><voice>sine 440</voice></sound>
  <sound name="f"><voice>synth 0.2 sine 440</voice>
    <voice>synth 0.2 sine 220 vol 0</voice></sound>
  <sound name="g"><voice>synth 0.2 sine 440 fade h 0.05 0.5 0.1</voice></sound>
  <sound name="h"><voice>synth 0.2 sine 440</voice></sound>
  <sound name="i"><voice>synth 0.2 sine 23490 fade l 0.001 0.2 0.1</voice></sound>
  <sound name="j"><voice>synth 0.2 triangle 440/30000</voice></sound>
  <sound name="k"><voice>synth 0.2 pinknoise lowpass 3000 bandpass 1000 30k</voice></sound>
  <sound name="l"><voice>synth 0.2 whitenoise fade 0 0.2 0.1 highpass 22050</voice></sound>
  <sound name="m"><voice>synth 0.2 sine 440 tremolo 30000 50</voice></sound>
</sounds>)");
  // Repeats the name h from the other file. The report stands at this second place and points back
  // to the first.
  Source("sounds/more.xml", "<sounds>\n<sound name=\"h\"><voice>synth 0.2 sine 660</voice></sound></sounds>");
  Build();
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:2: error: <sound> has no attribute gian"));
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:3: error: <vocie> is nothing that a sound recipe holds"));
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:4: error: gain=\"40\" must be a number from -40 to 15"));
  // sox would write a sound without end.
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:5: error: synth -1 must be a number from 0.001 to 5"));
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:6: error: <voice> must be a chain of sox effects"));
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:8: error: this voice makes no sound that can be heard"));
  // The fade is told to end at 0.5 s though the voice lasts 0.2 s. sox only warns of this, and the
  // build treats the warning as an error.
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:9: error: sox WARN fade"));
  EXPECT_THAT(Errors(), HasSubstr("sounds/more.xml:2: error: the sound \"h\" is made at "));
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:10 too"));
  // What lies at or above half the sample rate cannot be recorded.
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:11: error: synth 23490 must be a frequency in Hz, or two joined by / "
                                  "for a sweep, each above 0 and below 22050, half the sample rate"));
  // A sweep is checked at both ends: 440 would pass, 30000 does not.
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:12: error: synth 440/30000 must be a frequency in Hz, or two"));
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:13: error: bandpass 30k must be a width"));
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:14: error: highpass 22050 must be a frequency"));
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:15: error: tremolo 30000 must be a frequency"));
}

/// What a tune says is read before abc2midi plays it, which would take much of this in silence.
TEST(Tune, IsHeldToItsDeclarationsAndItsMeterAtTheLine) {
  struct Case {
    const char* music;  ///< From line 6, after the header.
    // What must follow "tune.abc:" in the diagnostics, from the line number on. It is empty, not
    // null, for a tune that must be read without complaint.
    const char* report;
  };
  // With L:1/8 a bar of 4/4 holds 8 units. In the first case the lone G is the pickup, then (3CDE
  // counts 2, F>G 2, [CEG]2 2, z 1 and A- 1, which makes 8.
  const Case cases[] = {
      // A pickup, a short last bar, tuplets, broken rhythm, chords, ties, rests and repeats are counted.
      {"G|:(3CDE F>G [CEG]2 z A-|A8:|\n\"Am\"A>B c<d e4|G2", ""},
      {"%%MIDI program 146\nCDEF GABc|", "6: error: %%MIDI program 146 must be a whole number from 0 to 127"},
      {"CDEF GABc|[C,,^D,4 z4|", "6: error: the chord [C,,^D,4 is not closed with ]"},
      {"CDEF GABc|\nC>D E F G A B c d|CDEF GABc|", "7: error: this bar holds 9 units of L:1/8, but M:4/4 holds 8"},
      {"CDEF GABc|CDEF GAB|CDEF GABc|", "6: error: this bar holds 7 units of L:1/8, but M:4/4 holds 8; only the"},
      {"CDEF GA(3Bc|", "6: error: the tuplet lacks 1 of its notes"},
      {"\"Cx\"CDEF GABc|", "6: error: \"Cx\" must be a chord that abc2midi knows"},
      {"W:words\nCDEF GABc|", "6: error: the build reads no field W:"},
      {"T:late\nCDEF GABc|", "6: error: T: belongs before K:"},
      {"%%MIDI transpose 2\nCDEF GABc|", "6: error: the build reads no %%MIDI transpose; it reads %%MIDI program"},
      {"%%MIDI gchord cqz\nCDEF GABc|", "6: error: %%MIDI gchord cqz must be a step a unit"},
      {"%%MIDI drum dd 36 38 100\nCDEF GABc|", "6: error: %%MIDI drum dd 36 38 100 must be a pattern of d"},
      {"%%MIDI drum d 200 100\nCDEF GABc|", "6: error: drum 200 must be a whole number from 35 to 81"},
      {"%%MIDI beat 200 100 90 1\nCDEF GABc|", "6: error: strong 200 must be a whole number from 0 to 127"},
      {"V:1\n%%MIDI drumon\nCDEF GABc|", "7: error: %%MIDI drumon plays the pattern of a %%MIDI drum"},
      {"V:1\nCDEF GABc|\nV:2\nz8|", "8: error: voice 2 plays no note"},
      {"V:1\n|:CDEF GABc:|\nV:2\nCDEF GABc|",
       "9: error: voice 2 lasts 8 units of L:1/8 with its repeats, but "
       "voice 1 lasts 16"},
      {"V:1\nCDEF GABc|\nV:1\nCDEF GABc|", "8: error: voice 1 is written on line 6"},
      {"CDEF GABc|\n\nCDEF GABc|", "7: error: a blank line ends the tune"},
      {"CDEF GABc|]\nCDEF GABc|", "7: error: voice 1 has ended with |]"},
      {"CDEF GA!trill!Bc|", "6: error: the build reads no \"!\" in music"},
  };
  for (const Case& c : cases) {
    Pack::Diagnostics diagnostics;
    const std::string tune = std::string("X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n") + c.music + "\n";
    const bool isSound = Pack::ReadTune("tune.abc", tune, diagnostics).has_value();
    // A tune must be returned exactly when no report is expected, so a mistake also withholds the
    // result.
    EXPECT_EQ(isSound, !*c.report) << c.music;
    if (*c.report) {
      EXPECT_THAT(diagnostics.Text(), HasSubstr(std::string("tune.abc:") + c.report)) << c.music;
    } else {
      EXPECT_EQ(diagnostics.Text(), "") << c.music;
    }
  }

  const char* headers[][2] = {{"M:4/5", "2: error: M:4/5 must be none, or the bar as BEATS/NOTE"},
                              {"K:H", "2: error: K:H must be one of: C G D"},
                              {"Q:1/4=0", "2: error: Q:1/4=0 must be the tempo as 1/4=BEATS_PER_MINUTE"},
                              {"N:loop beats", "2: error: N:loop beats must be a note; \"loop BEATS beats\""}};
  for (const auto& [header, report] : headers) {
    Pack::Diagnostics diagnostics;
    const std::string tune = std::string("X:1\n") + header + "\nM:4/4\nL:1/8\nK:C\nCDEF GABc|\n";
    Pack::ReadTune("tune.abc", tune, diagnostics);
    EXPECT_THAT(diagnostics.Text(), HasSubstr(std::string("tune.abc:") + report)) << header;
  }
}

// The header begins at X: and ends at K: even when their values are wrong, so that each is one mistake.
TEST(Tune, AWrongIndexOrKeyIsOneMistake) {
  for (const auto& [header, report] : {std::pair{"X:one\nM:4/4\nL:1/8\nK:C", "tune.abc:1: error: X:one must be"},
                                       std::pair{"X:1\nM:4/4\nL:1/8\nK:H", "tune.abc:4: error: K:H must be"}}) {
    Pack::Diagnostics diagnostics;
    Pack::ReadTune("tune.abc", std::string(header) + "\nV:1\nCDEF GABc|\n", diagnostics);
    EXPECT_THAT(diagnostics.Text(), HasSubstr(report)) << header;
    // Each report ends with a line break, so one break means one mistake.
    EXPECT_EQ(std::ranges::count(diagnostics.Text(), '\n'), 1) << diagnostics.Text();
  }
}

TEST(Waveform, QuietAndLoudSoundsEndUpEquallyLoud) {
  for (const float amplitude : {0.01f, 0.9f}) {
    // A constant signal has the same level however it is averaged. -20 dB is a factor of
    // 10^(-20/20) = 0.1, so 0.01 must be raised tenfold and 0.9 cut to a ninth.
    const std::vector<float> samples(Waveform::kSampleRate, amplitude);
    Waveform sound(1, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    ASSERT_TRUE(sound.SetLoudness(-20, 0.1));
    float first = 0;
    std::memcpy(&first, sound.Bytes().data(), sizeof first);
    EXPECT_NEAR(first, 0.1f, 1e-4f);
  }
}

}  // namespace
