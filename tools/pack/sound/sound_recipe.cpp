#include "pack/sound/sound_recipe.h"

#include <cstdio>
#include <sstream>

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

/// Music or effects: how they are made and how long one may last, start to end.
struct SoundKind {
  const char* name;
  Loudness loudness;
  double longestSeconds;
};
constexpr SoundKind kMusic{"a tune", {-19, 3}, 180};
/// Effects mark a moment: the longest, the jingles of the menus, take less than three seconds.
constexpr SoundKind kEffect{"an effect", {-15, 0.1}, 5};

/// A tune's last notes may stop this long before its loop ends, or ring on this long after.
constexpr double kLongestRestSeconds = 1;
constexpr double kLongestTailSeconds = 4;

using Recording = std::function<std::optional<Waveform>(Studio&, Diagnostics&)>;

std::string Seconds(double seconds) { return Util::String::StaticFormat("%.1f s", seconds).Str(); }

/// Whether a time, such as where a sound ends, lies within what a sound of the kind may last; else a mistake at
/// `place`. `what` is "lasts", or "starts at" for a voice.
bool RequireWithin(const SoundKind& kind, double seconds, const char* what, const Place& place,
                   Diagnostics& diagnostics) {
  if (seconds <= kind.longestSeconds) return true;
  diagnostics.Error(place, std::string(what) + " " + Seconds(seconds) + ", but " + kind.name + " lasts " +
                               Seconds(kind.longestSeconds) + " at most");
  return false;
}

void AddSound(Plan& plan, const Place& place, const std::string& target, Fingerprint inputs, const SoundKind& kind,
              const Recording& record) {
  inputs.Add(kMastering).Add(target);
  const auto run = [=](Workbench& bench) {
    const auto ogg = bench.cache.Fetch(inputs, [&]() -> std::optional<std::string> {
      Studio studio(bench.diagnostics);
      std::optional<Waveform> sound = record(studio, bench.diagnostics);
      if (!sound || !RequireWithin(kind, sound->Seconds(), "lasts", place, bench.diagnostics)) return std::nullopt;
      const Loudness& loudness = kind.loudness;
      if (sound->SetLoudness(loudness.decibels, loudness.stretchSeconds)) return studio.EncodeOgg(*sound, place);
      bench.diagnostics.Error(place, "this makes no sound");
      return std::nullopt;
    });
    if (ogg) bench.Output(target, *ogg);
  };
  plan.jobs.push_back({place.file, inputs, run});
}

/// The loop of a tune, from the header lines "Q:1/4=132" and "N:loop 96 beats", with the place of the latter.
struct Loop {
  double seconds = 0;  ///< 0 for a tune that is played once.
  Place place;
};

Loop LoopOf(const fs::path& tune) {
  int beatsPerMinute = 0;
  int beats = 0;
  Loop loop{0, {tune}};  // Line 0 while there is no N:loop.
  std::istringstream abc(ReadFile(tune).value_or(""));
  int number = 0;
  for (std::string line; std::getline(abc, line);) {
    ++number;
    std::sscanf(line.c_str(), "Q:1/4=%d", &beatsPerMinute);
    if (std::sscanf(line.c_str(), "N:loop %d beats", &beats) == 1) loop.place.line = number;
  }
  if (beatsPerMinute > 0) loop.seconds = 60.0 * beats / beatsPerMinute;
  return loop;
}

std::optional<Waveform> RecordTune(const fs::path& tune, Studio& studio, Diagnostics& diagnostics) {
  std::optional<Waveform> sound = studio.Perform(tune);
  if (!sound) return std::nullopt;
  sound->TrimSilence();
  const Loop loop = LoopOf(tune);
  if (loop.place.line > 0 && loop.seconds <= 0) {
    diagnostics.Error(loop.place, "a loop needs a number of beats above 0, and the tempo as Q:1/4=BEATS_PER_MINUTE");
    return std::nullopt;
  }
  if (loop.seconds <= 0) return sound;

  if (sound->Seconds() < loop.seconds - kLongestRestSeconds || sound->Seconds() > loop.seconds + kLongestTailSeconds) {
    diagnostics.Error(loop.place,
                      "the tune lasts " + Seconds(sound->Seconds()) + ", but its loop " + Seconds(loop.seconds));
    return std::nullopt;
  }
  sound->FoldIntoLoop(loop.seconds);
  return sound;
}

void PlanTunes(Plan& plan, const char* folder, const std::string& targetPrefix, const SoundKind& kind) {
  for (const fs::path& tune : ListFiles(plan.content / folder, ".abc")) {
    AddSound(plan, {tune}, targetPrefix + tune.stem().string() + ".ogg", Fingerprint().AddFile(tune), kind,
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
    if (!RequireWithin(kEffect, start, "starts at", {file, voice.line}, plan.diagnostics)) return;
    voices.push_back({{file, voice.line}, start, voice.children[0].text});
    inputs.Add(voice.Get("at")).Add(voices.back().effects);
  }
  SoundKind kind = kEffect;
  kind.loudness.decibels += Util::String(sound.Get("gain")).AsDouble();
  AddSound(plan, place, "sound/fx/fx_" + std::string(sound.Get("name")) + ".ogg", inputs, kind,
           [voices](Studio& studio, Diagnostics&) { return RecordEffect(voices, studio); });
}

}  // namespace

void PlanSounds(Plan& plan) {
  PlanTunes(plan, "music", "sound/bgm/bgm_", kMusic);
  PlanTunes(plan, "sounds", "sound/fx/fx_", kEffect);
  for (const fs::path& file : ListFiles(plan.content / "sounds", ".xml")) {
    const std::optional<XmlNode> sounds = XmlNode::Load(file, plan.diagnostics);
    if (!sounds) continue;
    for (const XmlNode& sound : sounds->children) PlanEffect(plan, file, sound);
  }
}

}  // namespace Pack
