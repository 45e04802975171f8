/*
 * Passes the game's requests straight to one shared player, which takes music and effects by the
 * host and local path of a URI. Activation sets the player's volumes and the preset effect; the
 * end of play only stops the music, while deactivation ends the player itself.
 */
#include "action/runtime/managers/sound_manager.h"

#include "platform/audio/simple_player.h"

namespace {

constexpr float kMusicVolume = 0.5f;
constexpr float kEffectsVolume = 0.1f;
constexpr const char* kEffectsFolder = "sound:fx/";
constexpr const char* kPresetEffect = "sound:fx/fx_bone_get.ogg";

Audio::SimplePlayer& Player() { return Audio::SimplePlayer::instance(); }

}  // namespace

PUMO_REGISTER(SoundManager);

void SoundManager::OnActivate() {
  Super::OnActivate();
  Player().setMusicVolume(kMusicVolume);
  Player().setEffectsVolume(kEffectsVolume);
  m_presetEffect = kPresetEffect;
}

void SoundManager::OnDeactivate() {
  Super::OnDeactivate();
  Player().end();
}

void SoundManager::OnEnd() {
  Super::OnEnd();
  Player().stopMusic();
}

// Nothing here fills the map, so this is false until a subclass adds a handle under the same
// resolved path.
bool SoundManager::isLoadedFX(const IO::URI& uri) const { return m_loadedEffects.Contains(uri.GetHostAndLocalPath()); }

bool SoundManager::isLoadedBGM(const IO::URI& uri) const { return m_loadedMusic.Contains(uri.GetHostAndLocalPath()); }

void SoundManager::PlayBGM(const IO::URI& uri, bool loop) { Player().playMusic(uri.GetHostAndLocalPath(), loop); }

void SoundManager::StopBGM() { Player().stopMusic(); }

void SoundManager::PlayFX(int slot) {
  if (slot == 0 && !m_presetEffect.IsEmpty()) Player().playEffect(m_presetEffect.GetHostAndLocalPath());
}

// Nothing is appended to the name, so it brings its own extension: "a.ogg" becomes
// "sound:fx/a.ogg".
void SoundManager::PlayFX(const Util::String& name) {
  Player().playEffect(IO::URI(kEffectsFolder + name).GetHostAndLocalPath());
}
