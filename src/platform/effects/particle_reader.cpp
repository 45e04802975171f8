/*
 * Turns the attributes of a particle element into ParticleSettings and creates the particle system
 * from them. The constants declare the attributes and their rules. Each small reader hands `held`
 * a way to parse one kind of value; `held` takes the attribute, reports a value that fails and
 * returns nothing, so that the caller's fallback applies. readParticles calls the readers in an
 * order that matters, because some defaults come from values read before.
 */
#include "platform/effects/particle_reader.h"

#include <charconv>
#include <cmath>

#include "platform/engine/declared.h"

namespace Engine {
namespace {

using Markup::Attributes;
using Varied = ParticleSettings::Varied;

constexpr const char* kEffect = "effect";
constexpr double kNoLimit = Rule::kNoLimit;

bool IsColour(std::string_view text) { return Markup::parseColor(text, {}).has_value(); }

// Particles stand in layouts too, and are held to the same rules there.
const Declared kParticles{kEffect, "particles", "",
                          Text("a spray of small pictures, from the start unless emit=\"0\"")};
// The readers below take both the attribute's name and its rule from these objects, so a numeric
// limit changed here changes what is accepted and what the report says together.
const Declared kImage{kEffect, "particles", "image", Name("a packaged picture")};
const Declared kBlend{kEffect, "particles", "blend", Word("normal add screen multiply")};
const Declared kRate{kEffect, "particles", "rate",
                     Number(0, ParticleSettings::kMostParticles, "particles a second; 10, or none beside a burst")};
const Declared kBurst{kEffect, "particles", "burst",
                      WholeNumber(0, ParticleSettings::kMostParticles, "particles at the start")};
const Declared kDuration{kEffect, "particles", "duration", Number(0, kNoLimit, "seconds of emitting; 0 for ever")};
const Declared kArea{kEffect, "particles", "area",
                     Numbers(2, 0, kNoLimit, "how far from the node a particle may start, across and up")};
// Two numbers with no bound on either side, so a spray may be pulled down, up or sideways.
const Declared kGravity{kEffect, "particles", "gravity", Numbers(2, -kNoLimit, kNoLimit, "points a second, a second")};
// What each particle draws for itself, from VALUE - SPREAD to VALUE + SPREAD, as "VALUE ~ SPREAD" or "VALUE".
const Declared kLife{kEffect, "particles", "life",
                     Number(ParticleSettings::kShortestLife, ParticleSettings::kLongestLife,
                            "seconds that each particle lives, VALUE ~ SPREAD")};
const Declared kAngle{kEffect, "particles", "angle",
                      Number(-kNoLimit, kNoLimit, "degrees from the right, 90 upwards, VALUE ~ SPREAD")};
const Declared kSpeed{kEffect, "particles", "speed",
                      Number(0, kNoLimit, "points a second of each particle along its angle, VALUE ~ SPREAD")};
const Declared kSpin{kEffect, "particles", "spin", Number(-kNoLimit, kNoLimit, "degrees a second, VALUE ~ SPREAD")};
const Declared kStartScale{kEffect, "particles", "start-scale",
                           Number(0, kNoLimit, "of the picture, for each particle, VALUE ~ SPREAD")};
const Declared kEndScale{kEffect, "particles", "end-scale",
                         Number(0, kNoLimit, "of the picture at the end of a life, VALUE ~ SPREAD")};
const Declared kColor{kEffect, "particles", "color", Form("a colour #rrggbb, or #rrggbbaa with its opacity", IsColour)};
const Declared kEndColor{kEffect, "particles", "end-color",
                         Form("a colour #rrggbb or #rrggbbaa, by default the colour faded out", IsColour)};
const Declared kEmit{kEffect, "particles", "emit", Flag()};

// Writes the shortest text that reads back as the same float. The cast matters: 0.1f widened to a
// double would come out as 0.10000000149011612. to_chars adds no terminator, so the string ends at
// the pointer it returns.
std::string numberText(double number) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, static_cast<float>(number)).ptr);
}

/// Takes the attribute and gives its value, if it holds to the rule once `parse` has worked it out; else reports it.
template <class Parse>
auto held(Attributes& attributes, const Declared& declared, Parse parse) -> decltype(parse(Markup::Attribute())) {
  // A missing attribute is no fault: it gives nothing, silently. A faulty one gives nothing too,
  // but is reported first, so callers treat both alike.
  const Markup::Attribute* attribute = attributes.take(declared.attribute);
  if (!attribute) return std::nullopt;
  auto value = parse(*attribute);
  if (!value) {
    // The report quotes the text as it was written, not the number it worked out to, so that it
    // can be found in the file.
    attributes.report(*attribute, std::string(declared.attribute) + "=\"" + attribute->value + "\" must be " +
                                      declared.rule.Describe());
  }
  return value;
}

std::optional<float> number(Attributes& attributes, const Declared& declared) {
  return held(attributes, declared, [&](const Markup::Attribute& attribute) -> std::optional<float> {
    // The rule is held against the result and not the written text, since the text may need its
    // scope to be worked out. The result is turned back into text because ProblemWith judges text.
    const std::optional<float> value = Markup::evaluate(attribute.value, attribute.scope);
    return value && !declared.ProblemWith(numberText(*value)) ? value : std::nullopt;
  });
}

/// A pair, of which a share such as "50%" is one of `whole`.
std::optional<Vec2> pair(Attributes& attributes, const Declared& declared, Size whole = {1, 1}) {
  return held(attributes, declared, [&](const Markup::Attribute& attribute) -> std::optional<Vec2> {
    // Both halves are evaluated first and then joined with a comma into one text, so that the rule
    // judges the pair as a whole.
    const std::optional<Vec2> value = Markup::parsePair(attribute.value, attribute.scope, whole);
    return value && !declared.ProblemWith(numberText(value->x) + "," + numberText(value->y)) ? value : std::nullopt;
  });
}

/// Every particle's own value must hold to the rule, from the lowest to the highest.
Varied varied(Attributes& attributes, const Declared& declared, Varied fallback) {
  return held(attributes, declared,
              [&](const Markup::Attribute& attribute) -> std::optional<Varied> {
                const std::vector<std::string_view> sides = Markup::split(attribute.value, '~');
                // One side is a plain value and two are a value with its spread; a second '~'
                // makes the whole attribute faulty.
                if (sides.empty() || sides.size() > 2) return std::nullopt;
                const std::optional<float> value = Markup::evaluate(sides.front(), attribute.scope);
                // Without a '~' the spread is 0, and every particle gets the value itself.
                const std::optional<float> spread =
                    sides.size() == 2 ? Markup::evaluate(sides.back(), attribute.scope) : 0;
                if (!value || !spread) return std::nullopt;
                // Both ends of the range are tested. A speed of "5 ~ 2" passes with 3 and 7, but
                // "1 ~ 3" is refused because it reaches -2, below the lowest speed of 0. The
                // absolute value makes a negative spread cover the same range.
                for (const float each : {*value - std::abs(*spread), *value + std::abs(*spread)}) {
                  if (declared.ProblemWith(numberText(each))) return std::nullopt;
                }
                return Varied{*value, *spread};
              })
      .value_or(fallback);
}

std::optional<Color4> colour(Attributes& attributes, const Declared& declared) {
  // Here parseColor alone decides what is valid; the declaration only supplies the attribute's
  // name and the wording of the report.
  return held(attributes, declared,
              [](const Markup::Attribute& attribute) { return Markup::parseColor(attribute.value, attribute.scope); });
}

std::optional<BlendFunc> blend(Attributes& attributes, const Declared& declared) {
  // These names must match the words in kBlend. This table decides what is accepted, while kBlend
  // gives the text of the report, so a new mode belongs in both.
  static constexpr Markup::Choice<BlendFunc> kBlends[] = {
      {"normal", kBlendNormal}, {"add", kBlendAdditive}, {"screen", kBlendScreen}, {"multiply", kBlendMultiply}};
  return held(attributes, declared, [](const Markup::Attribute& attribute) {
    return Markup::choose(Markup::resolveName(attribute.value, attribute.scope), kBlends);
  });
}

}  // namespace

// Burst is read before rate, and the start scale and colour before those of the end, because each
// of the later ones may fall back on the earlier.
ParticleSystem* readParticles(Attributes& attributes, Size parentSize) {
  ParticleSettings settings;
  settings.burst = static_cast<int>(number(attributes, kBurst).value_or(0));
  // With burst="30" and no rate, the rate is 0 and only the burst comes out. With neither, the
  // default of the settings stays. With both given, both apply.
  settings.rate = number(attributes, kRate).value_or(settings.burst > 0 ? 0 : settings.rate);
  settings.duration = number(attributes, kDuration).value_or(0);
  // A share is taken of the parent's size: in a parent 200 wide, "50%" across is 100.
  settings.area = pair(attributes, kArea, parentSize).value_or(Vec2());
  settings.gravity = pair(attributes, kGravity).value_or(Vec2());
  settings.life = varied(attributes, kLife, settings.life);
  settings.angle = varied(attributes, kAngle, settings.angle);
  settings.speed = varied(attributes, kSpeed, settings.speed);
  settings.spin = varied(attributes, kSpin, settings.spin);
  settings.startScale = varied(attributes, kStartScale, settings.startScale);
  // The fallback is the start scale just read, spread included, and not the default of the
  // settings. So start-scale="2 ~ 0.5" alone also gives an end scale of 2 ~ 0.5.
  settings.endScale = varied(attributes, kEndScale, settings.startScale);
  settings.startColor = colour(attributes, kColor).value_or(kWhite);
  // Keeps red, green and blue and sets the opacity to 0, so a particle fades without changing its
  // hue.
  settings.endColor = colour(attributes, kEndColor).value_or(Color4(settings.startColor.rgb(), 0));
  settings.blend = blend(attributes, kBlend).value_or(kBlendNormal);

  ParticleSystem* particles = ParticleSystem::create(attributes.picture(kImage.attribute), settings);
  // A missing or faulty emit counts as 1. With 0 the system is still created with all its
  // settings, and then stopped.
  if (!number(attributes, kEmit).value_or(1)) particles->stopSystem();
  return particles;
}

}  // namespace Engine
