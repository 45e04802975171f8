#include "pack/sound/sound_recipe.h"

#include <cstdio>

#include "framework/util/string.h"
#include "pack/files.h"
#include "pack/recipe.h"
#include "pack/sound/studio.h"
#include "pack/xml_node.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

/// Part of every cached sound's key. Change it with anything that changes how sounds come out.
constexpr const char* kMastering = "sound 1";

/// How loud the loudest stretch of a sound is made.
struct Loudness {
  double decibels;
  double stretchSeconds;
};
constexpr Loudness kMusicLoudness{-19, 3};
constexpr Loudness kEffectLoudness{-15, 0.1};

/// A tune's last notes may stop this long before its loop ends, or ring on this long after.
constexpr double kLongestRestSeconds = 1;
constexpr double kLongestTailSeconds = 4;

using Recording = std::function<std::optional<Waveform>(Studio&, Diagnostics&)>;

void AddSound(Plan& plan, const Place& place, const std::string& target, Fingerprint inputs, Loudness loudness,
              const Recording& record) {
  inputs.Add(kMastering).Add(target);
  const auto run = [=](Workbench& bench) {
    const auto ogg = bench.cache.Fetch(inputs, [&]() -> std::optional<std::string> {
      Studio studio(bench.diagnostics);
      std::optional<Waveform> sound = record(studio, bench.diagnostics);
      if (!sound) return std::nullopt;
      if (sound->SetLoudness(loudness.decibels, loudness.stretchSeconds)) return studio.EncodeOgg(*sound, place);
      bench.diagnostics.Error(place, "this makes no sound");
      return std::nullopt;
    });
    if (ogg) bench.Output(target, *ogg);
  };
  plan.jobs.push_back({place.file, inputs, run});
}

/// From the header lines "Q:1/4=132" and "N:loop 96 beats". 0 for a tune that is played once.
double LoopSeconds(const Util::String& abc) {
  int beatsPerMinute = 0;
  int beats = 0;
  for (const Util::String& line : abc.Tokenize("\n")) {
    std::sscanf(line.AsCharPtr(), "Q:1/4=%d", &beatsPerMinute);
    std::sscanf(line.AsCharPtr(), "N:loop %d beats", &beats);
  }
  return beatsPerMinute > 0 ? 60.0 * beats / beatsPerMinute : 0;
}

std::optional<Waveform> RecordTune(const fs::path& tune, Studio& studio, Diagnostics& diagnostics) {
  std::optional<Waveform> sound = studio.Perform(tune);
  if (!sound) return std::nullopt;
  sound->TrimSilence();
  const double loop = LoopSeconds(ReadFile(tune).value_or(""));
  if (loop <= 0) return sound;

  if (sound->Seconds() < loop - kLongestRestSeconds || sound->Seconds() > loop + kLongestTailSeconds) {
    diagnostics.Error(
        {tune}, Util::String::StaticFormat("the tune lasts %.1f s, but its loop %.1f s", sound->Seconds(), loop).Str());
    return std::nullopt;
  }
  sound->FoldIntoLoop(loop);
  return sound;
}

void PlanTunes(Plan& plan, const char* folder, const std::string& targetPrefix, Loudness loudness) {
  for (const fs::path& tune : ListFiles(plan.content / folder, ".abc")) {
    AddSound(plan, {tune}, targetPrefix + tune.stem().string() + ".ogg", Fingerprint().AddFile(tune), loudness,
             [tune](Studio& studio, Diagnostics& diagnostics) { return RecordTune(tune, studio, diagnostics); });
  }
}

/// One layer of an effect: a chain of sox effects that starts at some time.
struct Voice {
  Place place;
  double startSeconds;
  std::string effects;
};

std::optional<Waveform> RecordEffect(const std::vector<Voice>& voices, Studio& studio) {
  Waveform mix(1);
  for (const Voice& voice : voices) {
    const std::optional<Waveform> sound = studio.Synthesise(voice.effects, voice.place);
    if (!sound) return std::nullopt;
    mix.Mix(*sound, voice.startSeconds);
  }
  mix.TrimSilence();
  return mix;
}

void PlanEffect(Plan& plan, const fs::path& file, const XmlNode& sound) {
  const Place place{file, sound.line};
  if (sound.name != "sound" || sound.Get("name").empty()) return plan.diagnostics.Error(place, "expected <sound name>");

  Fingerprint inputs = Fingerprint().Add(sound.Get("gain"));
  std::vector<Voice> voices;
  for (const XmlNode& voice : sound.children) {
    const double start = Util::String(voice.Get("at")).AsDouble();
    if (voice.name != "voice" || voice.children.size() != 1 || !(start >= 0)) {
      return plan.diagnostics.Error({file, voice.line}, "expected <voice at=\"SECONDS\">effects</voice>");
    }
    voices.push_back({{file, voice.line}, start, voice.children[0].text});
    inputs.Add(voice.Get("at")).Add(voices.back().effects);
  }
  Loudness loudness = kEffectLoudness;
  loudness.decibels += Util::String(sound.Get("gain")).AsDouble();
  AddSound(plan, place, "sound/fx/fx_" + std::string(sound.Get("name")) + ".ogg", inputs, loudness,
           [voices](Studio& studio, Diagnostics&) { return RecordEffect(voices, studio); });
}

}  // namespace

void PlanSounds(Plan& plan) {
  PlanTunes(plan, "music", "sound/bgm/bgm_", kMusicLoudness);
  PlanTunes(plan, "sounds", "sound/fx/fx_", kEffectLoudness);
  for (const fs::path& file : ListFiles(plan.content / "sounds", ".xml")) {
    const std::optional<XmlNode> sounds = XmlNode::Load(file, plan.diagnostics);
    if (!sounds) continue;
    for (const XmlNode& sound : sounds->children) PlanEffect(plan, file, sound);
  }
}

}  // namespace Pack
