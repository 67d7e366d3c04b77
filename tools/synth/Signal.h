#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "platform/audio/WavFile.h"

namespace ink::synth {

inline constexpr float kRate = Wav::kSampleRate;
inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// One channel of samples, full scale at 1.
using Mono = std::vector<float>;

/// Two channels of the same length.
struct Stereo {
  Mono left;
  Mono right;

  std::size_t Size() const { return left.size(); }
  void Resize(std::size_t size);
  void Scale(float gain);
  float Peak() const;
  /// Mixes in `other`, growing as needed.
  void Add(const Stereo& other, std::size_t offset, float gain);
  /// `pan` runs from -1 (left) to 1 (right).
  void Add(const Mono& other, std::size_t offset, float gain, float pan);
  void Pan(float pan);
};

inline std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }
inline float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }
inline float DecibelsOf(float gain) { return 20 * std::log10(gain); }
inline float RatioOf(float semitones) { return std::exp2(semitones / 12); }
float PeakOf(const Mono& samples);

/// A two-pole filter whose cutoff can move while it runs.
class Filter {
 public:
  struct Outputs {
    float low;
    float band;
    float high;
  };

  static constexpr float kFlat = 0.707f;

  Filter() = default;
  explicit Filter(float hertz, float resonance = kFlat) { Tune(hertz, resonance); }

  void Tune(float hertz, float resonance);

  Outputs Run(float input) {
    const float high = (input - (damping_ + slope_) * first_ - second_) * feedback_;
    const float band = slope_ * high + first_;
    const float low = slope_ * band + second_;
    // The offset keeps a dying tail out of the denormal range, where arithmetic crawls.
    first_ = slope_ * high + band + 1e-20f;
    second_ = slope_ * band + low;
    return {low, band * damping_, high};
  }

 private:
  float slope_ = 0;
  float damping_ = 0;
  float feedback_ = 1;
  float first_ = 0;
  float second_ = 0;
};

}  // namespace ink::synth
