#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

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
  if (const size_t page = ogg.rfind("OggS"); page != std::string::npos) std::memcpy(&samples, &ogg[page + 6], 8);
  return samples;
}

TEST_F(Sounds, ALoopIsExactlyAsLongAsItsBeatsAndAnEffectAsItsVoices) {
  Source("music/round.abc", Tune("N:loop 8 beats", "CEGc|GECE|"));
  Source("sounds/all.xml", R"(<sounds><sound name="beep">
    <voice>synth 0.1 square 440</voice><voice at="0.4">synth 0.1 square 880</voice></sound></sounds>)");
  Build();
  EXPECT_EQ(Errors(), "");
  EXPECT_EQ(SampleCount(Packaged("sound/bgm/bgm_round.ogg")), 4 * Waveform::kSampleRate);
  EXPECT_EQ(SampleCount(Packaged("sound/fx/fx_beep.ogg")), Waveform::kSampleRate / 2);
}

TEST_F(Sounds, MistakesNameTheirFileAndLine) {
  Source("music/limp.abc", Tune("N:played once", "CEGc|GEC|CEGc|"));
  Source("music/short.abc", Tune("N:loop 64 beats", "CEGc|"));
  Source("music/free.abc", "X:1\nN:loop 8 beats\nM:4/4\nL:1/4\nK:C\nCEGc|GECE|\n");
  Source("sounds/all.xml",
         "<sounds><sound name='a'>\n<voice>synth 0.1 sine 440 wobble</voice></sound>\n"
         "<sound name='b'>\n<voice>synth 9 sine 440</voice></sound></sounds>");
  Source("sounds/late.xml", "<sounds><sound name='c'>\n<voice at='7'>synth 0.1 sine 440</voice></sound></sounds>");
  Build();
  EXPECT_THAT(Errors(), HasSubstr("music/limp.abc:7: error"));
  EXPECT_THAT(Errors(), HasSubstr("music/short.abc:2: error: the tune lasts"));
  EXPECT_THAT(Errors(), HasSubstr("but its loop 32.0 s"));
  EXPECT_THAT(Errors(), HasSubstr("music/free.abc:2: error: a loop needs"));
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:2: error: sox failed"));
  // An effect may last as long as its kind, whether through a late voice or a long one.
  EXPECT_THAT(Errors(), HasSubstr("sounds/all.xml:3: error: lasts 9.0 s, but an effect lasts 5.0 s at most"));
  EXPECT_THAT(Errors(), HasSubstr("sounds/late.xml:2: error: starts at 7.0 s, but an effect lasts 5.0 s at most"));
  EXPECT_THAT(PackagedNames(), testing::IsEmpty());
}

TEST(Waveform, QuietAndLoudSoundsEndUpEquallyLoud) {
  for (const float amplitude : {0.01f, 0.9f}) {
    const std::vector<float> samples(Waveform::kSampleRate, amplitude);
    Waveform sound(1, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    ASSERT_TRUE(sound.SetLoudness(-20, 0.1));
    float first = 0;
    std::memcpy(&first, sound.Bytes().data(), sizeof first);
    EXPECT_NEAR(first, 0.1f, 1e-4f);
  }
}

}  // namespace
