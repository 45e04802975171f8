/*
 * Moves a spray of particles and draws each as a tinted, scaled and turned copy of one texture. An
 * update ages and moves the particles, lets emit add new ones, then drops those whose age has
 * reached their life. That last step also keeps draw from dividing by a life of 0.
 */
#include "platform/engine/particle_system.h"

#include <cmath>

#include "platform/engine/canvas.h"

namespace Engine {
namespace {

Color4 mix(Color4 from, Color4 to, float share) {
  // The channels are taken as int so that the difference can be negative: 200 to 100 at a share of
  // 0.25 gives 175. The share must stay within 0 to 1, or the result may not fit the byte.
  const auto channel = [&](int a, int b) { return static_cast<uint8_t>(a + (b - a) * share); };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

ParticleSystem::ParticleSystem(Texture* texture, const ParticleSettings& settings)
    : m_texture(texture), m_settings(settings) {
  // Off stage this only records the wish; entering the stage starts the ticker.
  scheduleUpdate();
}

void ParticleSystem::resetSystem() {
  m_particles.clear();
  m_elapsed = m_owed = 0;
  m_active = true;
}

void ParticleSystem::update(float seconds) {
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.velocity += m_settings.gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  if (m_active && seconds > 0) emit(seconds);
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emit(float seconds) {
  // Marks the first emission after a reset. update passes only steps above 0, or seeding and burst
  // would repeat.
  if (m_elapsed == 0) {
    // Sprays in different places look different, and each looks the same in every run.
    const Vec2 place = convertToWorldSpace({});
    m_random.seed(std::hash<float>()(place.x + place.y * kDesignSize.width));
    m_owed = m_settings.burst;
  }
  m_elapsed += seconds;
  m_owed += m_settings.rate * seconds;
  // Fractions carry over: at 50 a second, steps of 0.03 owe 1.5 each, so one particle comes now
  // and two next time.
  for (; m_owed >= 1 && getParticleCount() < ParticleSettings::kMostParticles; --m_owed) {
    const Vec2 heading = Vec2::fromAngle(pick(m_settings.angle));
    // The area is the spread around 0, thus half the width and height. The order of the picks is
    // part of the look that a seed gives.
    m_particles.push_back({{pick({0, m_settings.area.x}), pick({0, m_settings.area.y})},
                           heading * pick(m_settings.speed),
                           pick(m_settings.life),
                           pick(m_settings.spin),
                           pick(m_settings.startScale),
                           pick(m_settings.endScale)});
  }
  // Matters at the cap, where it forgets the whole particles that found no room instead of saving
  // them up.
  m_owed -= std::floor(m_owed);
  if (m_settings.duration > 0 && m_elapsed >= m_settings.duration) stopSystem();
}

// Evenly spread around the value: 45 with a spread of 15 gives 30 to 60.
float ParticleSystem::pick(ParticleSettings::Varied varied) {
  return varied.value + varied.spread * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

void ParticleSystem::draw(Canvas& canvas, const DrawState& state) {
  if (!m_texture) return;
  const Size size = m_texture->getContentSize();
  for (const Particle& particle : m_particles) {
    const float share = particle.age / particle.life;
    const float scale = std::lerp(particle.startScale, particle.endScale, share);
    const DrawState placed{
        state.transform * Transform::placement(particle.position, particle.spin * particle.age, {scale, scale}),
        state.tint * mix(m_settings.startColor, m_settings.endColor, share)};
    canvas.drawPicture(placed, *m_texture, Rect(size), Rect(-size.center(), size), m_settings.blend);
  }
}

}  // namespace Engine
