#include "platform/audio/sound_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

// The sound library's header needs the variable argument lists declared first.
#include <cstdarg>
//
#include <alsa/error.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/host/files.h"
#include "platform/host/log.h"

namespace Audio {

class Sound {
 public:
  size_t memory() const { return file.size() + (samples ? samples->alen : 0); }

  SoundKind kind = SoundKind::Effect;
  std::string file;  ///< Kept only for music, which is decoded from it.
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kForEver = -1;

constexpr std::string_view kAudioTag = "audio";

bool g_deviceAllowed = false;

/// Left to itself, the sound library prints a complaint for every device that it tries and cannot open, which on a
/// machine without a sound card is several lines on every start. They go to the log instead, for whoever reads it all;
/// the game's own warning tells the player what follows from them. They are written as the library writes them.
__attribute__((format(printf, 5, 6))) void logSoundLibraryMessage(const char* file, int line, const char* function,
                                                                  int error, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list measured;
  va_copy(measured, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measured);
  va_end(measured);
  std::string message(length > 0 ? length : 0, '\0');
  if (length > 0) std::vsnprintf(message.data(), message.size() + 1, format, arguments);
  va_end(arguments);

  std::string text = std::string("ALSA lib ") + (file ? file : "") + ":" + std::to_string(line) + ":(" +
                     (function ? function : "") + ") " + message;
  if (error != 0) text.append(": ").append(snd_strerror(error));
  Host::writeLog(Host::LogPriority::Info, kAudioTag, text);
}

bool openDevice() {
  // SDL loads the sound library as it opens the device, and gets the same copy that the game is linked with.
  snd_lib_error_set_handler(logSoundLibraryMessage);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Host::writeLog(Host::LogPriority::Warning, kAudioTag, "There is no sound device; the game will be silent.");
  return false;
}

bool decode(Sound& sound, std::string file) {
  sound.file = std::move(file);
  SDL_RWops* source = SDL_RWFromConstMem(sound.file.data(), static_cast<int>(sound.file.size()));
  if (sound.kind == SoundKind::Music) {
    sound.stream.reset(Mix_LoadMUS_RW(source, SDL_TRUE));
    return sound.stream != nullptr;
  }
  sound.samples.reset(Mix_LoadWAV_RW(source, SDL_TRUE));
  std::string().swap(sound.file);
  return sound.samples != nullptr;
}

}  // namespace

void allowDevice(bool allowed) { g_deviceAllowed = allowed; }

ChannelGroup::ChannelGroup(SoundSystem& system, ChannelGroup* parent, std::string name)
    : m_system(system), m_parent(parent), m_name(std::move(name)) {}

void ChannelGroup::setVolume(float volume) {
  m_volume = volume > 0 ? std::min(volume, 1.0f) : 0;
  m_system.applyGroups();
}

void ChannelGroup::setMuted(bool muted) {
  m_muted = muted;
  m_system.applyGroups();
}

void ChannelGroup::setPaused(bool paused) {
  m_paused = paused;
  m_system.applyGroups();
}

void ChannelGroup::stop() {
  for (int channel = 0; channel < SoundSystem::kChannelCount; ++channel) {
    if (contains(m_system.m_channels[channel].group)) m_system.stopChannel(channel);
  }
}

std::vector<const Sound*> ChannelGroup::playingSounds() const {
  std::vector<const Sound*> sounds;
  for (int channel = 0; channel < SoundSystem::kChannelCount; ++channel) {
    const SoundSystem::Channel& use = m_system.m_channels[channel];
    if (m_system.isBusy(channel) && contains(use.group)) sounds.push_back(use.sound);
  }
  return sounds;
}

bool ChannelGroup::isPlaying(const Sound* sound) const {
  const std::vector<const Sound*> sounds = playingSounds();
  return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

float ChannelGroup::audibleVolume() const {
  return m_muted ? 0 : m_volume * (m_parent ? m_parent->audibleVolume() : 1);
}

bool ChannelGroup::contains(const ChannelGroup* group) const {
  return group && (group == this || contains(group->m_parent));
}

bool ChannelGroup::isHeld() const { return m_paused || (m_parent && m_parent->isHeld()); }

SoundSystem::SoundSystem() : m_hasDevice(g_deviceAllowed && openDevice()) {
  m_groups.push_back(std::make_unique<ChannelGroup>(*this, nullptr, "Master"));
  if (m_hasDevice) Mix_AllocateChannels(kMusicChannel);
}

SoundSystem::~SoundSystem() {
  master().stop();
  m_sounds.clear();
  if (!m_hasDevice) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ChannelGroup& SoundSystem::createGroup(std::string name) {
  return *m_groups.emplace_back(std::make_unique<ChannelGroup>(*this, &master(), std::move(name)));
}

Sound* SoundSystem::load(std::string_view path, SoundKind kind) {
  if (path.starts_with(kAssetUrlPrefix)) path.remove_prefix(kAssetUrlPrefix.size());
  std::string file = Host::readFile(path);
  if (!file.starts_with("OggS") && !file.starts_with("RIFF")) {
    Host::logFileError(path, file.empty() ? "no such sound" : "not an Ogg or WAVE sound");
    return nullptr;
  }
  auto sound = std::make_unique<Sound>();
  sound->kind = kind;
  if (m_hasDevice && !decode(*sound, std::move(file))) {
    Host::logFileError(path, Mix_GetError());
    return nullptr;
  }
  m_sounds.push_back(std::move(sound));
  m_peakMemory = std::max(m_peakMemory, memoryInUse());
  return m_sounds.back().get();
}

void SoundSystem::release(Sound* sound) {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (m_channels[channel].sound == sound) stopChannel(channel);
  }
  std::erase_if(m_sounds, [sound](const auto& owned) { return owned.get() == sound; });
}

bool SoundSystem::play(Sound* sound, ChannelGroup& group, bool loop) {
  if (!sound) return false;
  const int channel = sound->kind == SoundKind::Music ? kMusicChannel : effectChannel();
  stopChannel(channel);
  m_channels[channel] = {sound, &group, ++m_startCount, loop};
  if (!m_hasDevice) return true;
  // A sound for a held group is not given to the mixer before the group lets go, so none of it is heard.
  if (group.isHeld()) {
    m_channels[channel].waiting = true;
    return true;
  }
  return start(channel);
}

bool SoundSystem::start(int channel) {
  Channel& use = m_channels[channel];
  use.waiting = false;
  // The volume must be right before the first samples are mixed.
  applyVolume(channel);
  const int repeats = use.loop ? kForEver : 0;
  const int result = channel == kMusicChannel ? Mix_PlayMusic(use.sound->stream.get(), repeats)
                                              : Mix_PlayChannel(channel, use.sound->samples.get(), repeats);
  return result >= 0;
}

size_t SoundSystem::memoryInUse() const {
  size_t bytes = 0;
  for (const auto& sound : m_sounds) bytes += sound->memory();
  return bytes;
}

bool SoundSystem::isBusy(int channel) const {
  const Channel& use = m_channels[channel];
  if (!use.sound) return false;
  return !m_hasDevice || use.waiting || (channel == kMusicChannel ? Mix_PlayingMusic() : Mix_Playing(channel));
}

int SoundSystem::effectChannel() const {
  int oldest = 0;
  for (int channel = 0; channel < kMusicChannel; ++channel) {
    if (!isBusy(channel)) return channel;
    if (m_channels[channel].startOrder < m_channels[oldest].startOrder) oldest = channel;
  }
  return oldest;
}

void SoundSystem::stopChannel(int channel) {
  if (m_hasDevice && m_channels[channel].sound) channel == kMusicChannel ? Mix_HaltMusic() : Mix_HaltChannel(channel);
  m_channels[channel] = {};
}

void SoundSystem::applyVolume(int channel) {
  const int volume = static_cast<int>(std::lround(m_channels[channel].group->audibleVolume() * MIX_MAX_VOLUME));
  channel == kMusicChannel ? Mix_VolumeMusic(volume) : Mix_Volume(channel, volume);
}

void SoundSystem::applyGroup(int channel) {
  Channel& use = m_channels[channel];
  if (!m_hasDevice || !use.group) return;
  const bool music = channel == kMusicChannel;
  if (!use.group->isHeld()) {
    if (use.waiting) {
      start(channel);
      return;
    }
    applyVolume(channel);
    music ? Mix_ResumeMusic() : Mix_Resume(channel);
    return;
  }
  if (use.waiting) return;
  applyVolume(channel);
  music ? Mix_PauseMusic() : Mix_Pause(channel);
  // The mixer keeps no pause made in the first millisecond of its clock. Nothing can have played for longer than
  // that, so the sound leaves the mixer and starts afresh when its group lets go.
  const bool playing = music ? Mix_PlayingMusic() : Mix_Playing(channel);
  const bool paused = music ? Mix_PausedMusic() : Mix_Paused(channel);
  if (playing && !paused) {
    music ? Mix_HaltMusic() : Mix_HaltChannel(channel);
    use.waiting = true;
  }
}

void SoundSystem::applyGroups() {
  for (int channel = 0; channel < kChannelCount; ++channel) applyGroup(channel);
}

}  // namespace Audio
