#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Music and sound effects. Main thread only; the mixing goes on by itself, whatever the game does.
namespace Audio {

/// A sound's path may begin with this, which stands for the packaged folder.
constexpr std::string_view kAssetUrlPrefix = "file:///android_asset/";

/// Sound systems are silent unless this was switched on before they were made, which a window does.
void allowDevice(bool allowed);

/// A loaded sound. It belongs to the system that loaded it.
class Sound;
class SoundSystem;

enum class SoundKind {
  Effect,  ///< Decoded when it is loaded. It may overlap itself.
  Music,   ///< Decoded while it plays, so starting it takes no time. One piece plays at a time.
};

/// Channels that are stopped, muted, paused and turned down together. What is set here holds for the groups inside too.
class ChannelGroup {
 public:
  ChannelGroup(SoundSystem& system, ChannelGroup* parent, std::string name);

  const std::string& name() const { return m_name; }

  /// From 0 to 1, and multiplied by that of the parent.
  void setVolume(float volume);
  float volume() const { return m_volume; }
  /// A muted sound goes on unheard; a paused one waits. The queries give this group's own switch.
  void setMuted(bool muted);
  bool isMuted() const { return m_muted; }
  void setPaused(bool paused);
  bool isPaused() const { return m_paused; }

  void stop();
  /// One entry for each busy channel.
  std::vector<const Sound*> playingSounds() const;
  bool isPlaying(const Sound* sound) const;
  /// What is left of full volume after this group and its parents.
  float audibleVolume() const;

 private:
  friend class SoundSystem;

  bool contains(const ChannelGroup* group) const;
  bool isHeld() const;

  SoundSystem& m_system;
  ChannelGroup* m_parent;
  std::string m_name;
  float m_volume = 1;
  bool m_muted = false;
  bool m_paused = false;
};

/// Plays sounds on a fixed number of channels, arranged in groups under a master group.
///
/// Without a device everything succeeds in silence, and a sound counts as playing until it is stopped or displaced.
class SoundSystem {
 public:
  static constexpr int kChannelCount = 32;

  SoundSystem();
  ~SoundSystem();
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  bool hasDevice() const { return m_hasDevice; }

  // Groups live as long as the system.
  ChannelGroup& master() { return *m_groups.front(); }
  ChannelGroup& createGroup(std::string name);

  /// Reads an Ogg or WAVE file. One that is missing or malformed is logged and gives null.
  Sound* load(std::string_view path, SoundKind kind);
  /// Stops the sound wherever it plays, and frees it.
  void release(Sound* sound);
  /// When every channel is busy, the effect that began first gives way.
  bool play(Sound* sound, ChannelGroup& group, bool loop = false);

  // The bytes that the loaded sounds take.
  size_t memoryInUse() const;
  size_t peakMemory() const { return m_peakMemory; }

 private:
  friend class ChannelGroup;

  struct Channel {
    Sound* sound = nullptr;
    ChannelGroup* group = nullptr;
    uint64_t startOrder = 0;
    bool loop = false;
    /// Held by its group before the mixer plays it: it starts when the group lets go.
    bool waiting = false;
  };
  /// The last channel is the music's.
  static constexpr int kMusicChannel = kChannelCount - 1;

  bool isBusy(int channel) const;
  int effectChannel() const;
  void stopChannel(int channel);
  bool start(int channel);
  void applyVolume(int channel);
  void applyGroup(int channel);
  void applyGroups();

  bool m_hasDevice = false;
  std::vector<std::unique_ptr<ChannelGroup>> m_groups;
  std::vector<std::unique_ptr<Sound>> m_sounds;
  std::array<Channel, kChannelCount> m_channels;
  uint64_t m_startCount = 0;
  size_t m_peakMemory = 0;
};

}  // namespace Audio
