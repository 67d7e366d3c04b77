/*
 * Runs particles from birth to death in a vector whose reserved capacity is also the limit on how
 * many live at once. `Restart` only sets flags and clocks; the emitting happens in `Advance`,
 * which simulates in a fixed order: remove the dying, emit, then move everything, newborns
 * included. Positions stay in emitter space, and world space is dealt with at painting, through
 * the transform each particle kept from its birth.
 */
#include "platform/effects/ParticleSystem.h"

#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr float kPrewarmStep = 0.05f;
constexpr float kGroundFriction = 0.6f;

template <class T>
const T& PickFrom(const std::vector<T>& items) {
  // The list must not be empty; `Spawn` checks the sprites first, and a ramp has at least one
  // stop.
  return items[static_cast<size_t>(Random::Cosmetic().Range(0, static_cast<int>(items.size())))];
}

Vec2 BirthPlace(const ParticleRecipe& recipe, Vec2 outward) {
  Rng& chance = Random::Cosmetic();
  switch (recipe.shape) {
    case EmitterShape::Point: break;
    // The root spreads births evenly over the area: a quarter of them land within half the radius,
    // which holds a quarter of the disc.
    case EmitterShape::Circle: return outward * recipe.radius * std::sqrt(chance.Value());
    case EmitterShape::Ring: return outward * recipe.radius;
    case EmitterShape::Box: return (Vec2{chance.Value(), chance.Value()} - 0.5f) * recipe.area;
  }
  return {0, 0};
}

void PaintImage(Painter& painter, const Sprite* sprite, Vec2 size, Color color) {
  if (sprite) return painter.DrawSprite(*sprite, sprite->RectAroundPivot(size), color);
  painter.Ellipse({0, 0}, size / 2.0f, color);
}

}  // namespace

INK_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
  GetNode().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
  GetNode().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear() {
  GetNode().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    // Takes the middle of each equal part: 4 particles get 0.125, 0.375, 0.625 and 0.875. Over a
    // full circle, the first and last therefore do not coincide.
    const float evenShare = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    Spawn(recipe_.even ? evenShare : Random::Cosmetic().Value(), {0, 0});
  }
}

void ParticleSystem::Load(TemplateReader& reader) {
  Graphic::Load(reader);
  recipe_.Load(reader);
  particles_.reserve(recipe_.Capacity());
}

void ParticleSystem::OnEnable() {
  Graphic::OnEnable();
  particles_.clear();
  emitting_ = false;
  if (recipe_.playOnEnable) Restart();
}

// Leaves living particles alone; `OnEnable` clears them itself. Forgetting the last position keeps
// a move made between two plays from counting as distance travelled.
void ParticleSystem::Restart() {
  emitting_ = burstDue_ = true;
  prewarmDue_ = recipe_.prewarm;
  time_ = -recipe_.delay;
  owed_ = 0;
  lastPosition_.reset();
}

void ParticleSystem::Advance(float seconds) {
  // Runs once per restart, even when `seconds` is 0. With `life.max` 2 it takes 40 steps, which
  // also use up any delay.
  if (std::exchange(prewarmDue_, false)) {
    const int steps = static_cast<int>(recipe_.life.max / kPrewarmStep);
    for (int i = 0; i < steps; ++i) Simulate(kPrewarmStep);
  }
  // A zero step must not reach `Move`, which divides by `seconds`.
  if (seconds > 0) Simulate(seconds);
}

void ParticleSystem::Simulate(float seconds) {
  // Goes first, so that the dying make room for this step's births.
  std::erase_if(particles_,
                [&](const Particle& particle) { return particle.age + seconds >= particle.life; });
  if (emitting_) RunEmitter(seconds);
  for (Particle& particle : particles_) Move(particle, seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
  time_ += seconds;
  if (time_ <= 0) return;
  if (std::exchange(burstDue_, false)) Emit(recipe_.burst);
  EmitSteadily(seconds);
  if (time_ < recipe_.duration) return;
  // Keeps the overshoot, so cycles do not drift: at duration 1, a time of 1.03 starts the next
  // cycle at 0.03. Its burst follows on the next step.
  time_ -= recipe_.duration;
  emitting_ = burstDue_ = recipe_.loop;
}

void ParticleSystem::EmitSteadily(float seconds) {
  const Vec2 here = GetNode().WorldPosition();
  const Vec2 moved = here - lastPosition_.value_or(here);
  lastPosition_ = here;
  owed_ += recipe_.rate * seconds + recipe_.rateOverDistance * glm::length(moved);
  const int count = static_cast<int>(std::min(owed_, static_cast<float>(particles_.capacity())));
  // Carries the fraction over: at 0.32 owed a step, the fourth step reaches 1.28, emits one and
  // keeps 0.28. Whole particles beyond the capacity are dropped, not saved up.
  owed_ -= std::floor(owed_);
  // Spread over the way just travelled, so that a fast emitter leaves a streak and not a row of clumps.
  for (int i = 0; i < count; ++i) {
    Spawn(Random::Cosmetic().Value(), moved * (static_cast<float>(i) / static_cast<float>(count)));
  }
}

void ParticleSystem::Spawn(float share, Vec2 lag) {
  // Births beyond the capacity are skipped, so the vector never reallocates.
  if (particles_.size() == particles_.capacity()) return;
  Rng& chance = Random::Cosmetic();
  // A share of 0.5 is the middle: direction 90 with spread 60 runs from 60 to 120 degrees.
  const Vec2 heading = Direction(recipe_.direction + recipe_.spread * (share - 0.5f));

  Particle& particle = particles_.emplace_back();
  particle.home = GetNode().WorldTransform();
  // Shows only in world space, as local particles are painted without their `home`.
  particle.home.origin -= lag;
  // Radial particles are born along their own heading, so they fly straight out from the centre.
  particle.position = BirthPlace(recipe_, recipe_.radial ? heading : Direction(chance.Range(0.0f, 360.0f)));
  particle.velocity = heading * recipe_.speed.Pick();
  particle.travel = heading;
  // Things fall the same way however the emitter is turned or mirrored.
  particle.gravity =
      Normalized(particle.home.Inverse().ApplyVector(recipe_.gravity)) * glm::length(recipe_.gravity);
  particle.color = PickFrom(recipe_.palette.stops);
  particle.sprite = recipe_.sprites.empty() ? nullptr : PickFrom(recipe_.sprites);
  particle.life = recipe_.life.Pick();
  particle.size = recipe_.startSize.Pick();
  particle.angle = recipe_.angle.Pick();
  particle.spin = recipe_.spin.Pick();
  particle.orbit = recipe_.orbit.Pick();
  particle.phase = chance.Range(0.0f, 2 * kPi);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  particle.age += seconds;
  particle.angle += particle.spin * seconds;

  Vec2 pull = particle.gravity;
  if (recipe_.attract != 0) pull -= Normalized(particle.position) * recipe_.attract;
  if (recipe_.turbulence != 0) {
    const Vec2 gust(std::cos(particle.age * 5 + particle.phase),
                    std::cos(particle.age * 3.7f + 2 * particle.phase));
    pull += gust * recipe_.turbulence;
  }
  // Dividing slows without ever reversing, however long the step: drag 2 over 0.5 seconds halves
  // the velocity.
  particle.velocity = (particle.velocity + pull * seconds) / (1 + recipe_.drag * seconds);

  const Vec2 before = particle.position;
  particle.position += particle.velocity * seconds;
  if (particle.orbit != 0) {
    const Affine turn = Affine::From({0, 0}, particle.orbit * seconds);
    // Position and velocity turn together, so the path bends around the emitter.
    particle.position = turn.ApplyVector(particle.position);
    particle.velocity = turn.ApplyVector(particle.velocity);
  }
  // Only a falling particle bounces, so one already rising is not turned back down. At `bounce`
  // 0.4, a fall of 100 becomes a rise of 40.
  if (recipe_.floor && particle.position.y < *recipe_.floor && particle.velocity.y < 0) {
    particle.position.y = *recipe_.floor;
    particle.velocity *= Vec2(kGroundFriction, -recipe_.bounce);
    particle.spin *= kGroundFriction;
  }
  // A particle at rest keeps its last travel, and so the way it faces when aligned.
  if (particle.position != before) particle.travel = (particle.position - before) / seconds;
}

void ParticleSystem::Paint(Painter& painter) {
  const bool inWorld = recipe_.space == ParticleSpace::World;
  // Cancels the node's present transform, so that each particle's `home` places it in the world by
  // itself.
  if (inWorld) painter.Transform(GetNode().WorldTransform().Inverse());
  for (const Particle& particle : particles_) {
    const Painter::Scope scope(painter);
    if (inWorld) painter.Transform(particle.home);
    PaintParticle(painter, particle);
  }
}

void ParticleSystem::PaintParticle(Painter& painter, const Particle& particle) const {
  const float t = particle.age / particle.life;
  const Sprite* sprite = particle.sprite;
  const float width = particle.size * recipe_.sizes.At(t);
  // Length grows with speed: width 8, `stretch` 0.05 and speed 100 give 13. The height follows the
  // unstretched width and the sprite's proportions.
  const Vec2 size(width + recipe_.stretch * glm::length(particle.travel),
                  width * recipe_.aspect * (sprite ? sprite->size.y / sprite->size.x : 1));
  const Color shade = (particle.color * recipe_.colors.At(t)).Faded(recipe_.fade.At(t));

  painter.Transform(
      Affine::From(particle.position, particle.angle + (recipe_.align ? AngleOf(particle.travel) : 0)));
  PaintImage(painter, sprite, size, shade);
  if (recipe_.core <= 0) return;
  painter.DropHue();
  PaintImage(painter, sprite, size * recipe_.core, Color().WithAlpha(shade.a));
}

}  // namespace ink
