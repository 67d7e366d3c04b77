/*
 * Reads a particle template into a recipe and works out how many particles it needs room for.
 * Reading order matters within each step: some attributes set a default for another, which is read
 * afterwards so that an explicit value wins. `Capacity` relies on the checks made here that
 * duration and life are above zero.
 */
#include "platform/effects/ParticleRecipe.h"

#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr float kMostParticles = 1024;
/// The speed that a system which emits by distance is given room for.
constexpr float kFastEmitter = 600;

void LoadEmission(const TemplateReader& reader, ParticleRecipe& recipe) {
  reader.Read("burst", recipe.burst);
  reader.Read("rate", recipe.rate);
  reader.Read("rateOverDistance", recipe.rateOverDistance);
  // Steady emission without a written duration loops by default: `rate` 10 alone loops, but `rate`
  // 10 with `duration` 2 stops after two seconds. Both rates must be read before this.
  recipe.loop = !reader.Read("duration", recipe.duration) && (recipe.rate > 0 || recipe.rateOverDistance > 0);
  if (recipe.duration <= 0) reader.Fail("duration must be above zero");
  reader.Read("loop", recipe.loop);
  reader.Read("delay", recipe.delay);
  reader.Read("prewarm", recipe.prewarm);
  reader.Read("playOnEnable", recipe.playOnEnable);

  // Giving a size picks the shape, and `area` wins over `radius`. A ring must be named, as
  // `radius` alone means a circle.
  if (reader.Read("radius", recipe.radius)) recipe.shape = EmitterShape::Circle;
  if (reader.Read("area", recipe.area)) recipe.shape = EmitterShape::Box;
  reader.Read("shape", recipe.shape);
  reader.Read("space", recipe.space);
  reader.Read("direction", recipe.direction);
  reader.Read("spread", recipe.spread);
  reader.Read("radial", recipe.radial);
  reader.Read("even", recipe.even);
}

void LoadMotion(const TemplateReader& reader, ParticleRecipe& recipe) {
  reader.Read("life", recipe.life);
  // Tests both ends, since a range may be written with the larger number first.
  if (std::min(recipe.life.min, recipe.life.max) <= 0) reader.Fail("life must be above zero");
  reader.Read("speed", recipe.speed);
  reader.Read("angle", recipe.angle);
  reader.Read("spin", recipe.spin);
  reader.Read("orbit", recipe.orbit);
  reader.Read("gravity", recipe.gravity);
  reader.Read("drag", recipe.drag);
  reader.Read("attract", recipe.attract);
  reader.Read("turbulence", recipe.turbulence);
  reader.Read("floor", recipe.floor);
  reader.Read("bounce", recipe.bounce);
}

void LoadLook(const TemplateReader& reader, ParticleRecipe& recipe) {
  if (const Attribute* names = reader.Source().Find("sprite")) {
    for (const std::string_view name : Split(names->value)) {
      recipe.sprites.push_back(Sprites::Find(name));
      if (!recipe.sprites.back()) names->Fail("there is no such sprite");
    }
  }
  reader.Read("startSize", recipe.startSize);
  reader.Read("aspect", recipe.aspect);
  // Writing `stretch` turns alignment on, unless `align` then says otherwise.
  recipe.align = reader.Read("stretch", recipe.stretch);
  reader.Read("align", recipe.align);
  reader.Read("core", recipe.core);
  reader.Read("sizes", recipe.sizes);
  reader.Read("fade", recipe.fade);
  reader.Read("colors", recipe.colors);
  reader.Read("palette", recipe.palette);
}

}  // namespace

void ParticleRecipe::Load(const TemplateReader& reader) {
  LoadEmission(reader, *this);
  LoadMotion(reader, *this);
  LoadLook(reader, *this);
}

size_t ParticleRecipe::Capacity() const {
  const float longest = std::max(life.min, life.max);
  // One burst more than can overlap by themselves, for a system that is played again before it has died down.
  const float bursts = 1 + std::ceil(longest / duration);
  // Whatever is emitted during one longest life can be alive together. With `burst` 10, `rate` 20,
  // life 0.5 and duration 1, that is 10 steady, plus 2 bursts of 10 and 2 spare: 32.
  const float steady = (rate + rateOverDistance * kFastEmitter) * longest;
  return static_cast<size_t>(
      std::clamp(static_cast<float>(burst) * bursts + steady + 2, 0.0f, kMostParticles));
}

}  // namespace ink
