#pragma once

#include <optional>
#include <vector>

#include "platform/effects/Graphic.h"
#include "platform/effects/ParticleRecipe.h"

namespace ink {

/// Sparks, smoke, embers and the like. It plays from the start whenever it is enabled, so a pooled effect
/// needs no code, and emits late in the frame, so it may still be placed after it is spawned. Its chance is
/// cosmetic, and its memory is taken when it loads.
class ParticleSystem : public Graphic {
 public:
  ParticleSystem() { blend = BlendMode::Luminous; }

  /// These three act on the systems below this node too. `Stop` lets the living particles die by themselves.
  void Play();
  void Stop();
  void Clear();

  /// Releases that many at once, as far as there is room.
  void Emit(int count);

  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  float Duration() const { return recipe_.duration; }

  void Load(TemplateReader& reader) override;

 private:
  /// It moves in the emitter's space; in world space, that is the one the emitter had at its birth.
  struct Particle {
    Affine home;
    Vec2 position{0};
    Vec2 velocity{0};
    Vec2 gravity{0};
    Vec2 travel{0};  ///< Its last velocity, orbit included.
    Color color;
    const Sprite* sprite = nullptr;
    float age = 0;
    float life = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float orbit = 0;
    float phase = 0;
  };

  void OnEnable() override;
  void Advance(float seconds) override;
  void Paint(Painter& painter) override;

  void Restart();
  void Simulate(float seconds);
  void RunEmitter(float seconds);
  void EmitSteadily(float seconds);
  /// `share` (0 to 1) places it within the spread; `lag` is how far behind the emitter it is born.
  void Spawn(float share, Vec2 lag);
  void Move(Particle& particle, float seconds) const;
  void PaintParticle(Painter& painter, const Particle& particle) const;

  ParticleRecipe recipe_;
  std::vector<Particle> particles_;
  std::optional<Vec2> lastPosition_;
  float time_ = 0;  ///< Within the cycle; negative during the delay.
  float owed_ = 0;
  bool emitting_ = false;
  bool burstDue_ = false;
  bool prewarmDue_ = false;
};

}  // namespace ink
