#pragma once

#include <random>
#include <vector>

#include "platform/engine/node.h"
#include "platform/engine/texture.h"

namespace Engine {

struct ParticleSettings {
  /// Each particle draws its own value from value - spread to value + spread.
  struct Varied {
    float value = 0;
    float spread = 0;
  };

  /// A spray holds no more particles at a time.
  static constexpr int kMostParticles = 2000;
  /// A particle that lives less than about a frame is never seen.
  static constexpr double kShortestLife = 0.02;
  /// The longest-lived, the petals that drift across the main menu, live 11 s; a longer life only piles particles up
  /// towards kMostParticles.
  static constexpr double kLongestLife = 20;

  float rate = 10;     ///< particles a second
  int burst = 0;       ///< particles at the start
  float duration = 0;  ///< seconds of emitting; 0 goes on until it is stopped
  Vec2 area;           ///< how far from the node's origin a particle may start, each way
  Vec2 gravity;
  Varied life{1, 0};
  Varied angle{90, 0};  ///< of flight, in degrees counter-clockwise from the right
  Varied speed;
  Varied spin;  ///< clockwise degrees a second
  Varied startScale{1, 0};
  Varied endScale{1, 0};
  Color4 startColor = kWhite;
  Color4 endColor{kWhite, 0};
  BlendFunc blend;
};

/// A spray of small pictures, which runs from the moment it is on stage. Particles move along with the node.
class ParticleSystem : public Node {
 public:
  explicit ParticleSystem(Texture* texture = nullptr, const ParticleSettings& settings = {});
  static ParticleSystem* create(Texture* texture = nullptr, const ParticleSettings& settings = {}) {
    return Engine::create<ParticleSystem>(texture, settings);
  }

  void setTexture(Texture* texture) { m_texture = texture; }
  ParticleSettings& settings() { return m_settings; }
  const ParticleSettings& settings() const { return m_settings; }

  /// Emits no more; the particles in the air live out their lives.
  void stopSystem() { m_active = false; }
  /// Starts over, without particles.
  void resetSystem();
  bool isActive() const { return m_active; }
  int getParticleCount() const { return static_cast<int>(m_particles.size()); }

  void update(float seconds) override;

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float life;
    float spin;
    float startScale;
    float endScale;
    float age = 0;
  };

  void emit(float seconds);
  float pick(ParticleSettings::Varied varied);

  RefPtr<Texture> m_texture;
  ParticleSettings m_settings;
  std::vector<Particle> m_particles;
  std::minstd_rand m_random;  // its own, so that decoration never changes the game's luck
  float m_elapsed = 0;
  float m_owed = 0;
  bool m_active = true;
};

}  // namespace Engine
