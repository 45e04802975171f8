#pragma once

#include "framework/core/singleton.h"
#include "framework/game/manager.h"
#include "framework/io/uri.h"
#include "framework/util/map.h"
#include "framework/util/string.h"

/// Everything that the game asks of its sound. This base only passes music and effects to the engine's simple player;
/// the game's sound manager does the real work.
class SoundManager : public Game::Manager {
  PUMO_CLASS(SoundManager, Game::Manager);
  PUMO_SINGLETON(SoundManager);

 public:
  void OnActivate() override;
  void OnDeactivate() override;
  /// Stops the music.
  void OnEnd() override;

  // Loading.
  virtual void loadFX(const IO::URI& /*uri*/) {}
  virtual void loadBGM(const IO::URI& /*uri*/) {}
  virtual void releaseFX(const IO::URI& /*uri*/) {}
  virtual void releaseBGM(const IO::URI& /*uri*/) {}
  virtual bool isLoadedFX(const IO::URI& uri) const;
  virtual bool isLoadedBGM(const IO::URI& uri) const;

  // Playing.
  virtual void PlayBGM(const IO::URI& uri, bool loop);
  virtual void StopBGM();
  /// A preset effect. There is only slot 0.
  virtual void PlayFX(int slot);
  /// An effect by the name of its file.
  virtual void PlayFX(const Util::String& name);
  /// An effect by its key in the game's table of sounds.
  virtual void PlayDataFX(const Util::String& /*key*/) {}
  virtual void StopFX() {}

  // Each for all sound, for the effects and for the music. Volumes run from 0 to 1.
  virtual void setPause(bool /*paused*/) {}
  virtual void setPauseFX(bool /*paused*/) {}
  virtual void setPauseBGM(bool /*paused*/) {}
  virtual bool isPaused() const { return false; }
  virtual bool isPausedFX() const { return false; }
  virtual bool isPausedBGM() const { return false; }
  virtual void setMute(bool /*muted*/) {}
  virtual void setMuteFX(bool /*muted*/) {}
  virtual void setMuteBGM(bool /*muted*/) {}
  virtual void setVolume(float /*volume*/) {}
  virtual void setVolumeFX(float /*volume*/) {}
  virtual void setVolumeBGM(float /*volume*/) {}

 protected:
  // A subclass's handles of loaded sounds, by resolved path.
  Util::Map<Util::String, void*> m_loadedMusic;
  Util::Map<Util::String, void*> m_loadedEffects;

 private:
  IO::URI m_presetEffect;
};
