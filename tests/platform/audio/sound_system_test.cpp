/*
 * The tests play flat waves through SoundSystem on SDL's dummy driver and measure how loud the mix
 * is. A post-mix hook on the audio thread stores the first sample of a buffer and counts the
 * buffer, while mixedGain() waits on the test's thread for a fresh one. A mutex guards the sample
 * and the count, which both threads use. The last test builds a system that has no device and
 * needs no hook.
 */
#include "platform/audio/sound_system.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/wave_file.h"

namespace Audio {
namespace {

using Testing::flatWave;
using Testing::kWaveLevel;
using Testing::kWaveRate;

class Mixing : public testing::Test {
 protected:
  void SetUp() override {
    m_assets.write("sound/long.wav", flatWave(kWaveRate));
    m_assets.write("sound/short.wav", flatWave(2000));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    allowDevice(true);
    m_system.emplace();
    // Taken back at once, because the silent test below makes a system without asking and expects
    // it to find no device.
    allowDevice(false);
    ASSERT_TRUE(m_system->hasDevice());
    Mix_SetPostMix(listen, this);
    m_effects = &m_system->createGroup("effects");
    m_music = &m_system->createGroup("music");
  }
  // The hook holds a pointer to the fixture, so it has to go before the fixture's members do.
  void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }

  /// The gain of the first buffer that is mixed wholly after this call.
  float mixedGain() {
    std::unique_lock lock(m_mutex);
    // A buffer may be half mixed when the call comes, so only the second one from now surely
    // reflects the latest settings. With 7 counted, the wait is for 9.
    const int wanted = m_buffers + 2;
    m_mixed.wait(lock, [&] { return m_buffers >= wanted; });
    return static_cast<float>(m_sample) / kWaveLevel;
  }

  static void listen(void* fixture, Uint8* samples, int) {
    auto& self = *static_cast<Mixing*>(fixture);
    const std::lock_guard lock(self.m_mutex);
    // One sample can stand for the whole buffer because the waves are flat.
    self.m_sample = reinterpret_cast<int16_t*>(samples)[0];
    ++self.m_buffers;
    self.m_mixed.notify_all();
  }

  Testing::TempAssetDir m_assets;
  std::mutex m_mutex;
  std::condition_variable m_mixed;
  int m_buffers = 0;
  int16_t m_sample = 0;
  // Declared after the assets, the mutex and the condition, and so destroyed before them.
  std::optional<SoundSystem> m_system;
  ChannelGroup* m_effects = nullptr;
  ChannelGroup* m_music = nullptr;
};

TEST_F(Mixing, VolumesMultiplyAndEachMuteStandsAlone) {
  m_system->master().setVolume(0.7f);
  m_effects->setVolume(0.8f);
  Sound* effect = m_system->load("file:///android_asset/sound/long.wav", SoundKind::Effect);
  ASSERT_TRUE(m_system->play(effect, *m_effects, true));
  ASSERT_TRUE(m_system->play(m_system->load("sound/long.wav", SoundKind::Music), *m_music, true));
  // The effect gives 0.7 * 0.8 = 0.56 and the music 0.7 * 1, and the mix is their sum, 1.26.
  EXPECT_NEAR(mixedGain(), 0.56 + 0.7, 0.02);

  m_music->setMuted(true);
  EXPECT_NEAR(mixedGain(), 0.56, 0.02);
  m_system->master().setMuted(true);
  EXPECT_EQ(mixedGain(), 0);
  m_system->master().setMuted(false);
  m_system->play(effect, *m_effects, true);
  EXPECT_NEAR(mixedGain(), 2 * 0.56, 0.02) << "the effect overlaps itself and the music stays muted";

  m_music->setMuted(false);
  // Releasing a sound ends both of its overlapping copies, so 1.12 drops out and the music's 0.7
  // is left.
  m_system->release(effect);
  EXPECT_NEAR(mixedGain(), 0.7, 0.02);
  m_system->master().stop();
  EXPECT_EQ(mixedGain(), 0);
}

TEST_F(Mixing, AMutedSoundRunsOutWhileAPausedOneWaits) {
  Sound* sound = m_system->load("sound/short.wav", SoundKind::Effect);
  m_effects->setMuted(true);
  m_music->setPaused(true);
  m_system->play(sound, *m_effects);
  m_system->play(sound, *m_music);
  // Three calls let at least six buffers pass, which must outlast the short wave for the muted
  // copy to have ended.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(mixedGain(), 0);
  EXPECT_FALSE(m_effects->isPlaying(sound));
  EXPECT_TRUE(m_music->isPlaying(sound));
}

TEST_F(Mixing, PlayingSoundsPausedAtOnceWaitUntilResumed) {
  // Looping, so that neither can run out however long the test's thread waits between its steps.
  Sound* effect = m_system->load("sound/long.wav", SoundKind::Effect);
  ASSERT_TRUE(m_system->play(effect, *m_effects, /*loop=*/true));
  ASSERT_TRUE(m_system->play(m_system->load("sound/long.wav", SoundKind::Music), *m_music, /*loop=*/true));
  m_system->master().setPaused(true);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(mixedGain(), 0);
  EXPECT_TRUE(m_effects->isPlaying(effect));

  // A group's own pause is separate from the master's and survives when the master resumes.
  m_effects->setPaused(true);
  m_system->master().setPaused(false);
  EXPECT_NEAR(mixedGain(), 1, 0.02) << "only the music goes on";
  m_effects->setPaused(false);
  EXPECT_NEAR(mixedGain(), 2, 0.02);
}

TEST_F(Mixing, BadFilesAreNamedAndGiveNothing) {
  m_assets.write("sound/text.ogg", "words");
  m_assets.write("sound/cut.ogg", "OggS and no more");
  for (const char* path : {"sound/none.ogg", "sound/text.ogg", "sound/cut.ogg"}) {
    for (SoundKind kind : {SoundKind::Effect, SoundKind::Music}) {
      // A new capture for each load, so that an earlier report of the same path cannot satisfy the
      // check.
      Testing::LogCapture log;
      EXPECT_EQ(m_system->load(path, kind), nullptr);
      EXPECT_TRUE(log.contains(path));
    }
  }
}

TEST(SilentSoundSystem, PlaysWithoutADeviceAndEffectsNeverDisplaceMusic) {
  Testing::TempAssetDir assets;
  assets.write("a.wav", flatWave(10));
  SoundSystem system;
  Sound* music = system.load("a.wav", SoundKind::Music);
  Sound* effect = system.load("a.wav", SoundKind::Effect);
  EXPECT_FALSE(system.hasDevice());
  EXPECT_TRUE(system.play(music, system.master(), true));
  // A hundred effects are started while the music loops, and none may be refused or take the
  // music's place.
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(system.play(effect, system.master()));
  EXPECT_TRUE(system.master().isPlaying(music));
}

}  // namespace
}  // namespace Audio
