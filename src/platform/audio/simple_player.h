#pragma once

#include <string_view>

namespace Audio {

/// The player that the actor runtime's sound manager talks to. The game replaces that manager's sounds with its own,
/// played through SoundSystem, so this one keeps its volumes and is never heard.
class SimplePlayer {
 public:
  static SimplePlayer& instance() {
    static SimplePlayer player;
    return player;
  }

  void setMusicVolume(float volume) { m_musicVolume = volume; }
  float musicVolume() const { return m_musicVolume; }
  void setEffectsVolume(float volume) { m_effectsVolume = volume; }
  float effectsVolume() const { return m_effectsVolume; }

  void playMusic(std::string_view /*path*/, bool /*loop*/) {}
  void stopMusic() {}
  void playEffect(std::string_view /*path*/) {}
  void end() { *this = {}; }

 private:
  float m_musicVolume = 1;
  float m_effectsVolume = 1;
};

}  // namespace Audio
