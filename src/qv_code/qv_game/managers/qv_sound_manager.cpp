/*
 * Plays music and effects through one sound system, with a group for each, so that either can be
 * paused, muted or set in volume on its own, or both through the master. A sound is loaded when it
 * is first played, or earlier on request, and stays in a table under its path until it is
 * released. The path of the current music is remembered, so that asking for the same track again
 * does not restart it. Each release goes through `Unload`, which keeps that memory in step.
 */
#include "qv_code/qv_game/managers/qv_sound_manager.h"

#include "framework/io/log.h"
#include "platform/audio/sound_system.h"
#include "qv_code/qv_game/data/fx_table.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/player/qv_user_config.h"

namespace {

using Audio::SoundKind;
using Util::String;

constexpr float kMasterVolume = 0.7f;
constexpr float kEffectVolume = 0.8f;

String UrlOf(const String& file) { return Audio::kAssetUrlPrefix + file; }

}  // namespace

PUMO_REGISTER(qvSoundManager);

// The groups are made by `m_system`, so it must be declared before them in the class: members are
// initialised in the order of their declaration.
qvSoundManager::qvSoundManager()
    : m_system(std::make_unique<Audio::SoundSystem>()),
      m_musicGroup(m_system->createGroup("Group BGM")),
      m_effectGroup(m_system->createGroup("Group Effect")) {
  m_system->master().setVolume(kMasterVolume);
  m_effectGroup.setVolume(kEffectVolume);
}

// Defined here, where `Audio::SoundSystem` is a complete type that its owner can delete.
qvSoundManager::~qvSoundManager() = default;

void qvSoundManager::OnDeactivate() {
  Super::OnDeactivate();
  UnloadAll();
}

void qvSoundManager::OnStart() {
  Super::OnStart();
  PrintMemoryUse("OnStart");
}

void qvSoundManager::OnEnd() {
  Super::OnEnd();
  // Printed before the sounds are unloaded, so the figures still include them.
  PrintMemoryUse("OnEnd");
  UnloadAll();
}

void qvSoundManager::PrintMemoryUse(const char* moment) const {
  g_printf("qvSoundManager::%s() memoey cur %zu, max %zu \n", moment, m_system->memoryInUse(), m_system->peakMemory());
}

void qvSoundManager::loadFX(const IO::URI& file) {
  const String path = file.GetHostAndLocalPath();
  if (!Load(m_effects, path, SoundKind::Effect)) g_error("qvSoundManager::loadFX %s \n", UrlOf(path).AsCharPtr());
}

void qvSoundManager::loadBGM(const IO::URI& file) {
  const String path = file.GetHostAndLocalPath();
  if (Load(m_music, path, SoundKind::Music)) return;
  g_error("qvSoundManager::loadBGM - file name : %s\n", UrlOf(path).AsCharPtr());
}

// A sound that is already loaded counts as success. A failed load leaves no entry, so the next
// call tries again.
bool qvSoundManager::Load(SoundTable& table, const String& file, SoundKind kind) {
  if (table.Contains(file)) return true;
  Audio::Sound* sound = m_system->load(UrlOf(file), kind);
  if (sound) table.Add(file, sound);
  return sound;
}

void qvSoundManager::releaseFX(const IO::URI& file) { Unload(m_effects, file.GetHostAndLocalPath()); }

void qvSoundManager::releaseBGM(const IO::URI& file) { Unload(m_music, file.GetHostAndLocalPath()); }

// The name is taken by value because `UnloadAll` passes a key of the table itself, and it is still
// needed after its entry is erased.
void qvSoundManager::Unload(SoundTable& table, String file) {
  Audio::Sound* const* sound = table.Find(file);
  if (!sound) return;
  m_system->release(*sound);
  table.Erase(file);
  // Or a stage that is played twice in a row would be silent the second time.
  if (file == m_currentMusic) m_currentMusic.Clear();
}

// Each `Unload` erases the entry it was given, so the first key is a new one every time, until the
// table is empty.
void qvSoundManager::UnloadAll() {
  for (SoundTable* table : {&m_effects, &m_music}) {
    while (!table->IsEmpty()) Unload(*table, table->KeyAtIndex(0));
  }
}

bool qvSoundManager::isLoadedFX(const IO::URI& file) const { return m_effects.Contains(file.GetHostAndLocalPath()); }

bool qvSoundManager::isLoadedBGM(const IO::URI& file) const { return m_music.Contains(file.GetHostAndLocalPath()); }

void qvSoundManager::PlayBGM(const IO::URI& file, bool loop) {
  const String path = file.GetHostAndLocalPath();
  if (path == m_currentMusic) return;
  // The new track is loaded before the old one is stopped, so if it cannot be loaded, the old
  // music plays on.
  loadBGM(file);
  Audio::Sound* const* music = m_music.Find(path);
  if (!music) return;
  StopBGM();
  m_system->play(*music, m_musicGroup, loop);
  // Set only after `StopBGM`, which clears it.
  m_currentMusic = path;
}

void qvSoundManager::StopBGM() {
  m_musicGroup.stop();
  m_currentMusic.Clear();
}

void qvSoundManager::PlayFX(const String& file) {
  const IO::URI uri(file);
  // Loading here lets an effect be played without preparation; calling `loadFX` beforehand moves
  // the file access out of the moment of play. A failure is reported twice, there with the URL and
  // below with the name as given.
  loadFX(uri);
  if (Audio::Sound* const* effect = m_effects.Find(uri.GetHostAndLocalPath())) {
    m_system->play(*effect, m_effectGroup);
  } else {
    g_error("qvSoundManager::PlayFX %s \n", file.AsCharPtr());
  }
}

void qvSoundManager::PlayDataFX(const String& key) {
  if (const qvDataFX* effect = DesignTable<qvDataFXList>().Find(key)) {
    PlayFX(effect->GetFullPath());
  } else {
    g_error("qvSoundManager::PlayDataFX - Invalid FX Name %s \n", key.AsCharPtr());
  }
}

// This stops the music as well as the effects. The current track is forgotten with it, so the next
// `PlayBGM` starts even the same one from anew.
void qvSoundManager::StopFX() {
  m_effectGroup.stop();
  StopBGM();
}

void qvSoundManager::setPauseFX(bool paused) { m_effectGroup.setPaused(paused); }
void qvSoundManager::setPauseBGM(bool paused) { m_musicGroup.setPaused(paused); }
// Asks the master, while the two setters above pause only their own groups.
bool qvSoundManager::isPaused() const { return m_system->master().isPaused(); }
bool qvSoundManager::isPausedFX() const { return m_effectGroup.isPaused(); }
bool qvSoundManager::isPausedBGM() const { return m_musicGroup.isPaused(); }

void qvSoundManager::setMute(bool muted) { m_system->master().setMuted(muted); }
void qvSoundManager::setMuteFX(bool muted) { m_effectGroup.setMuted(muted); }
void qvSoundManager::setMuteBGM(bool muted) { m_musicGroup.setMuted(muted); }
void qvSoundManager::setVolume(float volume) { m_system->master().setVolume(volume); }
void qvSoundManager::setVolumeFX(float volume) { m_effectGroup.setVolume(volume); }
void qvSoundManager::setVolumeBGM(float volume) { m_musicGroup.setVolume(volume); }

// Takes over only the two mute flags; volumes stay as they are. A later change in the settings is
// not heard until this is called again.
void qvSoundManager::loadConfig() {
  setMuteBGM(UserConfig().IsMuteBGM);
  setMuteFX(UserConfig().IsMuteFX);
}
