#include "pack/sound/sound_recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "framework/util/string.h"
#include "pack/declared_xml.h"
#include "pack/files.h"
#include "pack/recipe.h"
#include "pack/sound/studio.h"
#include "pack/sound/tune.h"
#include "pack/xml_node.h"
#include "platform/engine/declared.h"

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

/// Shorter, and a voice is no more than a click.
constexpr double kShortestVoiceSeconds = 0.001;

using Recording = std::function<std::optional<Waveform>(Studio&, Diagnostics&)>;
/// Reads a source, on every run of its job since it is quick, and gives how to record it; nothing after a mistake.
/// Recording is slow, and the cache keeps what it makes.
using Reading = std::function<std::optional<Recording>(Diagnostics&)>;

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t at = text.find_first_not_of(" \t\r\n"); at != text.npos; at = text.find_first_not_of(" \t\r\n", at)) {
    const size_t end = std::min(text.find_first_of(" \t\r\n", at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

bool BeginsWithSynth(std::string_view effects) {
  const std::vector<std::string_view> words = Words(effects);
  return words.size() > 1 && words[0] == "synth";
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == name.npos;
}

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
              const Reading& read) {
  inputs.Add(kMastering).Add(target);
  const auto run = [=](Workbench& bench) {
    const std::optional<Recording> record = read(bench.diagnostics);
    if (!record) return;
    // Recording holds the sound to its rules as it goes, so what it made is kept under the code that made it too.
    const auto ogg = bench.cache.Fetch(Fingerprint(inputs).AddStepCode(), [&]() -> std::optional<std::string> {
      Studio studio(bench.diagnostics);
      std::optional<Waveform> sound = (*record)(studio, bench.diagnostics);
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

std::optional<Waveform> RecordTune(const fs::path& tune, const TuneLoop& loop, Studio& studio,
                                   Diagnostics& diagnostics) {
  std::optional<Waveform> sound = studio.Perform(tune);
  if (!sound) return std::nullopt;
  sound->TrimSilence();
  if (loop.seconds <= 0) return sound;

  if (sound->Seconds() < loop.seconds - kLongestRestSeconds || sound->Seconds() > loop.seconds + kLongestTailSeconds) {
    diagnostics.Error(loop.place,
                      "the tune lasts " + Seconds(sound->Seconds()) + ", but its loop " + Seconds(loop.seconds));
    return std::nullopt;
  }
  sound->FoldIntoLoop(loop.seconds);
  return sound;
}

std::optional<Recording> ReadTuneFile(const fs::path& tune, Diagnostics& diagnostics) {
  const std::optional<std::string> text = ReadFile(tune, diagnostics);
  const std::optional<TuneLoop> loop = text ? ReadTune(tune, *text, diagnostics) : std::nullopt;
  if (!loop) return std::nullopt;
  return [tune, loop = *loop](Studio& studio, Diagnostics& diagnostics) {
    return RecordTune(tune, loop, studio, diagnostics);
  };
}

/// Where each effect is made, so that two of one name are reported at both.
using SoundNames = std::map<std::string, Place, std::less<>>;

bool RequireNewName(SoundNames& names, const std::string& name, const Place& place, Diagnostics& diagnostics) {
  const auto [first, isNew] = names.emplace(name, place);
  if (!isNew)
    diagnostics.Error(place, "the sound " + Quoted(name) + " is made at " + first->second.ToString() + " too");
  return isNew;
}

void PlanTunes(Plan& plan, const char* folder, const std::string& targetPrefix, const SoundKind& kind,
               SoundNames& names) {
  for (const fs::path& tune : ListFiles(plan.content / folder, ".abc")) {
    if (!RequireNewName(names, tune.stem().string(), {tune}, plan.diagnostics)) continue;
    AddSound(plan, {tune}, targetPrefix + tune.stem().string() + ".ogg", Fingerprint().AddFile(tune), kind,
             [tune](Diagnostics& diagnostics) { return ReadTuneFile(tune, diagnostics); });
  }
}

// A file of synthesised effects, each a mix of voices.
constexpr const char* kRecipe = "sound recipe";
const Engine::Declared kSoundsElement{kRecipe, "sounds", "", Engine::Form("<sound> elements", IsBlank)};
const Engine::Declared kSoundElement{kRecipe, "sound", "", Engine::Form("<voice> elements", IsBlank)};
const Engine::Declared kSoundName{
    kRecipe, "sound", "name",
    Engine::Form("small letters, digits and _: the game plays the sound as fx_NAME", IsPlainName)};
const Engine::Declared kSoundGain{
    kRecipe, "sound", "gain",
    Engine::Number(-40, -kEffect.loudness.decibels, "decibels above the loudness of all effects, up to full scale")};
const Engine::Declared kVoiceElement{
    kRecipe, "voice", "", Engine::Form("a chain of sox effects that begins with \"synth SECONDS\"", BeginsWithSynth)};
// Part of the text, since sox would make a sound without end of a length of 0 or below.
const Engine::Declared kVoiceLength{
    kRecipe, "voice", "synth SECONDS",
    Engine::Number(kShortestVoiceSeconds, kEffect.longestSeconds, "how long the voice lasts")};

// The numbers of the sox effects that a voice uses. A frequency at or above half the sample rate cannot be recorded:
// sox folds it back into a lower one, or leaves the voice silent.
constexpr double kHighestFrequency = Waveform::kSampleRate / 2.0;
static_assert(kHighestFrequency == 22050, "the rules below name it");

std::optional<double> ReadNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

bool IsCarried(double hertz) { return hertz > 0 && hertz < kHighestFrequency; }

bool IsFrequency(std::string_view text) {
  const std::optional<double> hertz = ReadNumber(text);
  return hertz && IsCarried(*hertz);
}

/// "440", or "1500/160" for a sweep from the first to the second.
bool IsTone(std::string_view text) {
  const size_t slash = text.find('/');
  return IsFrequency(text.substr(0, slash)) && (slash == text.npos || IsFrequency(text.substr(slash + 1)));
}

/// A band's width: "1.5q" by its quality, "2o" in octaves, or in hertz, "300", "300h" or "0.3k".
bool IsWidth(std::string_view text) {
  const char unit = text.empty() ? ' ' : text.back();
  const bool hasUnit = unit == 'q' || unit == 'o' || unit == 'h' || unit == 'k';
  const std::optional<double> number = ReadNumber(hasUnit ? text.substr(0, text.size() - 1) : text);
  if (!number || *number <= 0) return false;
  constexpr double kHertzInAKilohertz = 1000;
  return unit == 'q' || unit == 'o' || IsCarried(*number * (unit == 'k' ? kHertzInAKilohertz : 1));
}

constexpr const char* kFrequency = "a frequency in Hz, above 0 and below 22050, half the sample rate of the recording";
constexpr Engine::Rule kFrequencyRule = Engine::Form(kFrequency, IsFrequency);
constexpr Engine::Rule kSecondsRule = Engine::Number(0, kEffect.longestSeconds, "seconds");
const Engine::Declared kSynthType{kRecipe, "voice", "synth TYPE",
                                  Engine::Word("sine square triangle sawtooth trapezium exp whitenoise pinknoise "
                                               "brownnoise")};
const Engine::Declared kSynthTone{
    kRecipe, "voice", "synth FREQUENCY",
    Engine::Form("a frequency in Hz, or two joined by / for a sweep, each above 0 and below 22050, half the sample "
                 "rate of the recording",
                 IsTone)};
const Engine::Declared kLowpassFrequency{kRecipe, "voice", "lowpass FREQUENCY", kFrequencyRule};
const Engine::Declared kHighpassFrequency{kRecipe, "voice", "highpass FREQUENCY", kFrequencyRule};
const Engine::Declared kBandpassFrequency{kRecipe, "voice", "bandpass FREQUENCY", kFrequencyRule};
constexpr Engine::Rule kWidthRule = Engine::Form(
    "a width: a number with q for the quality or o for octaves, or in Hz (h, or k for kHz) below 22050", IsWidth);
const Engine::Declared kLowpassWidth{kRecipe, "voice", "lowpass WIDTH", kWidthRule};
const Engine::Declared kHighpassWidth{kRecipe, "voice", "highpass WIDTH", kWidthRule};
const Engine::Declared kBandpassWidth{kRecipe, "voice", "bandpass WIDTH", kWidthRule};
const Engine::Declared kTremoloSpeed{kRecipe, "voice", "tremolo SPEED", kFrequencyRule};
const Engine::Declared kTremoloDepth{kRecipe, "voice", "tremolo DEPTH", Engine::Number(0, 100, "percent")};
const Engine::Declared kFadeType{kRecipe, "voice", "fade TYPE", Engine::Word("q h t l p")};
const Engine::Declared kFadeIn{kRecipe, "voice", "fade IN", kSecondsRule};
const Engine::Declared kFadeStop{kRecipe, "voice", "fade STOP", kSecondsRule};
const Engine::Declared kFadeOut{kRecipe, "voice", "fade OUT", kSecondsRule};
const Engine::Declared kVolume{kRecipe, "voice", "vol GAIN",
                               Engine::Number(0, Engine::Rule::kNoLimit, "times the amplitude")};
const Engine::Declared kOverdriveGain{kRecipe, "voice", "overdrive GAIN", Engine::Number(0, 100, "decibels")};
const Engine::Declared kOverdriveColour{kRecipe, "voice", "overdrive COLOUR", Engine::Number(0, 100)};
const Engine::Declared kRepeatCount{kRecipe, "voice", "repeat COUNT", Engine::WholeNumber(0, 100, "times more")};

/// A sox effect whose numbers the build holds, with its arguments in order. Those from `required` on may be left
/// out, and one that is there is known by its look: a word, or a number.
struct SoxEffect {
  std::string_view name;
  std::vector<const Engine::Declared*> arguments;
  size_t required;
};
const SoxEffect kSoxEffects[] = {
    {"synth", {&kVoiceLength, &kSynthType, &kSynthTone}, 2},
    {"lowpass", {&kLowpassFrequency, &kLowpassWidth}, 1},
    {"highpass", {&kHighpassFrequency, &kHighpassWidth}, 1},
    {"bandpass", {&kBandpassFrequency, &kBandpassWidth}, 2},
    {"tremolo", {&kTremoloSpeed, &kTremoloDepth}, 1},
    {"fade", {&kFadeType, &kFadeIn, &kFadeStop, &kFadeOut}, 0},
    {"vol", {&kVolume}, 1},
    {"overdrive", {&kOverdriveGain, &kOverdriveColour}, 0},
    {"repeat", {&kRepeatCount}, 0},
};

const SoxEffect* FindSoxEffect(std::string_view name) {
  const SoxEffect* found = std::ranges::find(kSoxEffects, name, &SoxEffect::name);
  return found == std::end(kSoxEffects) ? nullptr : found;
}

bool LooksLike(const Engine::Declared& argument, std::string_view word) {
  const bool isNumber = word.find_first_of("0123456789.-") == 0;
  return argument.rule.kind == Engine::Rule::Kind::Word ? !isNumber : isNumber;
}

/// The first of a voice's numbers that breaks its rule, as "synth 23490 must be ...". The words of an effect that
/// the build does not know are left to sox, which refuses what it does not know.
std::optional<std::string> ProblemWithNumbers(const std::vector<std::string_view>& words) {
  for (size_t at = 0; at < words.size();) {
    const SoxEffect* effect = FindSoxEffect(words[at++]);
    if (!effect) continue;
    for (size_t index = 0; index < effect->arguments.size() && at < words.size(); ++index) {
      const Engine::Declared& argument = *effect->arguments[index];
      const std::string_view word = words[at];
      if (FindSoxEffect(word) || (index >= effect->required && !LooksLike(argument, word))) continue;
      if (const std::optional<std::string> problem = argument.ProblemWith(word))
        return std::string(effect->name) + " " + std::string(word) + " " + *problem;
      ++at;
    }
  }
  return std::nullopt;
}
const Engine::Declared kVoiceStart{
    kRecipe, "voice", "at",
    Engine::Number(0, kEffect.longestSeconds, "seconds from the start of the sound, which an effect lasts at most")};

/// One layer of an effect: a chain of sox effects that starts at some time.
struct Voice {
  Place place;
  double startSeconds;
  std::string effects;
};

std::optional<Waveform> RecordEffect(const std::vector<Voice>& voices, Studio& studio, Diagnostics& diagnostics) {
  Waveform mix(1);
  std::vector<float> peaks;
  for (const Voice& voice : voices) {
    const std::optional<Waveform> sound = studio.Synthesise(voice.effects, voice.place);
    if (!sound) return std::nullopt;
    mix.Mix(*sound, voice.startSeconds);
    peaks.push_back(sound->Peak());
  }
  // A voice that adds nothing to be heard is a mistake, such as a "vol" that lacks a digit.
  bool isHeard = true;
  for (size_t index = 0; index < voices.size(); ++index) {
    if (peaks[index] > mix.Peak() * Waveform::kInaudible) continue;
    diagnostics.Error(voices[index].place, "this voice makes no sound that can be heard beside the others");
    isHeard = false;
  }
  if (!isHeard) return std::nullopt;
  mix.TrimSilence();
  return mix;
}

void PlanEffect(Plan& plan, const DeclaredXml& file, const XmlNode& sound, SoundNames& names) {
  if (!file.RefuseUndeclared(sound)) return;
  if (sound.name != "sound") return plan.diagnostics.Error(file.At(sound), "<sounds> holds only <sound> elements");
  const std::optional<std::string_view> name = file.Require(sound, kSoundName);
  const std::optional<double> gain = sound.Find("gain") ? file.Number(sound, kSoundGain) : 0.0;
  if (!name || !gain || !RequireNewName(names, std::string(*name), file.At(sound), plan.diagnostics)) return;

  Fingerprint inputs = Fingerprint().Add(sound.Get("gain"));
  std::vector<Voice> voices;
  for (const XmlNode& voice : sound.children) {
    if (voice.IsText()) continue;
    if (!file.RefuseUndeclared(voice)) return;
    if (voice.name != "voice") return plan.diagnostics.Error(file.At(voice), "<sound> holds only <voice> elements");
    const std::optional<double> start = voice.Find("at") ? file.Number(voice, kVoiceStart) : 0.0;
    const std::optional<std::string> effects = file.Text(voice, kVoiceElement);
    if (!start || !effects) return;
    if (const std::optional<std::string> problem = ProblemWithNumbers(Words(*effects)))
      return plan.diagnostics.Error(file.At(voice), *problem);
    voices.push_back({file.At(voice), *start, *effects});
    inputs.Add(voice.Get("at")).Add(voices.back().effects);
  }
  if (voices.empty()) return plan.diagnostics.Error(file.At(sound), "a <sound> needs a <voice>");
  SoundKind kind = kEffect;
  kind.loudness.decibels += *gain;
  AddSound(plan, file.At(sound), "sound/fx/fx_" + std::string(*name) + ".ogg", inputs, kind,
           [voices](Diagnostics&) -> std::optional<Recording> {
             return [voices](Studio& studio, Diagnostics& diagnostics) {
               return RecordEffect(voices, studio, diagnostics);
             };
           });
}

}  // namespace

void PlanSounds(Plan& plan) {
  SoundNames tunes;
  PlanTunes(plan, "music", "sound/bgm/bgm_", kMusic, tunes);
  SoundNames effects;
  PlanTunes(plan, "sounds", "sound/fx/fx_", kEffect, effects);
  for (const fs::path& path : ListFiles(plan.content / "sounds", ".xml")) {
    const std::optional<XmlNode> sounds = XmlNode::Load(path, plan.diagnostics);
    const DeclaredXml file(kRecipe, path, plan.diagnostics);
    if (!sounds || !file.RefuseUndeclared(*sounds)) continue;
    if (sounds->name != "sounds") {
      plan.diagnostics.Error(file.At(*sounds), "a file of sounds holds <sounds>");
      continue;
    }
    for (const XmlNode& sound : sounds->children) {
      if (!sound.IsText()) PlanEffect(plan, file, sound, effects);
    }
  }
}

}  // namespace Pack
