#pragma once

#include <memory>

#include "action/runtime/managers/sound_manager.h"

namespace Audio {
class ChannelGroup;
class Sound;
class SoundSystem;
enum class SoundKind;
}  // namespace Audio

/// Plays the music and the sound effects: `Sounds().PlayBGM("sound/bgm/...")`, `Sounds().PlayDataFX(kFxButtonYes)`.
/// A sound is loaded when it is first played, and stays so until a stage ends. One that is missing is reported.
class qvSoundManager : public SoundManager {
  PUMO_CLASS(qvSoundManager, SoundManager);
  PUMO_SINGLETON(qvSoundManager);

 public:
  qvSoundManager();
  ~qvSoundManager() override;

  void OnDeactivate() override;
  void OnStart() override;
  /// Releases every sound, which silences it.
  void OnEnd() override;

  // Loading, by the path of a packaged file.
  void loadFX(const IO::URI& file) override;
  void loadBGM(const IO::URI& file) override;
  void releaseFX(const IO::URI& file) override;
  void releaseBGM(const IO::URI& file) override;
  bool isLoadedFX(const IO::URI& file) const override;
  bool isLoadedBGM(const IO::URI& file) const override;

  // Playing.
  /// Asking for the music that is on already does not restart it, so it carries on from one screen to the next.
  void PlayBGM(const IO::URI& file, bool loop = true) override;
  void StopBGM() override;
  using SoundManager::PlayFX;
  void PlayFX(const Util::String& file) override;
  void PlayDataFX(const Util::String& key) override;
  /// Stops the music too.
  void StopFX() override;

  // Pausing everything only mutes it: the sounds go on unheard, and `isPaused` stays false.
  void setPause(bool paused) override { setMute(paused); }
  void setPauseFX(bool paused) override;
  void setPauseBGM(bool paused) override;
  bool isPaused() const override;
  bool isPausedFX() const override;
  bool isPausedBGM() const override;

  // Loudness.
  void setMute(bool muted) override;
  void setMuteFX(bool muted) override;
  void setMuteBGM(bool muted) override;
  void setVolume(float volume) override;
  void setVolumeFX(float volume) override;
  void setVolumeBGM(float volume) override;
  /// Applies the two mute switches of the settings.
  void loadConfig();

  // What can be heard.
  const Audio::ChannelGroup& GetEffectGroup() const { return m_effectGroup; }
  const Audio::ChannelGroup& GetMusicGroup() const { return m_musicGroup; }
  /// The music that was started last; empty once it has been stopped.
  const Util::String& GetCurrentBGM() const { return m_currentMusic; }

 private:
  using SoundTable = Util::Map<Util::String, Audio::Sound*>;

  bool Load(SoundTable& table, const Util::String& file, Audio::SoundKind kind);
  void Unload(SoundTable& table, Util::String file);
  void UnloadAll();
  void PrintMemoryUse(const char* moment) const;

  std::unique_ptr<Audio::SoundSystem> m_system;
  Audio::ChannelGroup& m_musicGroup;
  Audio::ChannelGroup& m_effectGroup;
  SoundTable m_effects;
  SoundTable m_music;
  Util::String m_currentMusic;
};

inline qvSoundManager& Sounds() { return *qvSoundManager::Instance(); }
