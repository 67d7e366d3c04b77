/*
 * Steps and mixes a 64-bit state into random numbers, and keeps two such generators that one seed
 * sets together.
 */
#include "platform/base/Random.h"

#include "platform/base/Global.h"

namespace ink {
namespace {

struct Streams {
  Rng gameplay;
  Rng cosmetic;
};

}  // namespace

std::uint64_t Rng::Next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding never
// yields 1.
float Rng::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the distance between two ints can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

void Random::Seed(std::uint64_t seed) {
  Rng seeds(seed);
  Global<Streams>() = {Rng(seeds.Next()), Rng(seeds.Next())};
}

Rng& Random::Gameplay() { return Global<Streams>().gameplay; }
Rng& Random::Cosmetic() { return Global<Streams>().cosmetic; }

}  // namespace ink
