#pragma once

#include <cstdint>

namespace ink {

/// A small seeded generator (SplitMix64) that gives the same numbers on every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next();

  /// In [0, 1).
  float Value();

  /// From `min` up to but not including `max`; `min` when that range is empty.
  int Range(int min, int max);

  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  std::uint64_t state_;
};

/// The run's source of chance.
namespace Random {

void Seed(std::uint64_t seed);

/// The stream that decides the game.
Rng& Gameplay();

/// A second stream for sparks and shakes, so that changing an effect never changes a fight.
Rng& Cosmetic();

inline float Value() { return Gameplay().Value(); }
inline int Range(int min, int max) { return Gameplay().Range(min, max); }
inline float Range(float min, float max) { return Gameplay().Range(min, max); }

}  // namespace Random
}  // namespace ink
