#pragma once

#include <random>

namespace ink::synth {

/// Random numbers that are the same on every machine, so that a recipe always bakes to the same file.
class Dice {
 public:
  /// From 0 to 1.
  float Unit() { return float(engine_()) / float(std::mt19937::max()); }
  /// From -1 to 1.
  float Signed() { return 2 * Unit() - 1; }

 private:
  std::mt19937 engine_;
};

}  // namespace ink::synth
