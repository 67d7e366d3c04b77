/*
 * Sums, scales and pans float samples in place, without limiting them to full scale, and derives
 * the coefficients that Filter::Run uses.
 */
#include "synth/Signal.h"

#include <algorithm>

namespace ink::synth {
namespace {

// The squares of the two shares add up to 2, which keeps the power steady: pan 0 gives 1 and 1,
// pan -1 gives about 1.414 and 0.
float LeftShare(float pan) { return std::sqrt(1 - pan); }
float RightShare(float pan) { return std::sqrt(1 + pan); }

void AddChannel(Mono& to, const Mono& from, std::size_t offset, float gain) {
  for (std::size_t i = 0; i < from.size(); ++i) to[offset + i] += from[i] * gain;
}

void ScaleChannel(Mono& samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

}  // namespace

float PeakOf(const Mono& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Stereo::Resize(std::size_t size) {
  left.resize(size);
  right.resize(size);
}

void Stereo::Scale(float gain) {
  ScaleChannel(left, gain);
  ScaleChannel(right, gain);
}

float Stereo::Peak() const { return std::max(PeakOf(left), PeakOf(right)); }

void Stereo::Add(const Stereo& other, std::size_t offset, float gain) {
  // AddChannel checks no bounds, so the target must grow first; new samples start at zero.
  Resize(std::max(Size(), offset + other.Size()));
  AddChannel(left, other.left, offset, gain);
  AddChannel(right, other.right, offset, gain);
}

void Stereo::Add(const Mono& other, std::size_t offset, float gain, float pan) {
  Resize(std::max(Size(), offset + other.size()));
  AddChannel(left, other, offset, gain * LeftShare(pan));
  AddChannel(right, other, offset, gain * RightShare(pan));
}

void Stereo::Pan(float pan) {
  ScaleChannel(left, LeftShare(pan));
  ScaleChannel(right, RightShare(pan));
}

// Keeps the filter's running state, so the cutoff can move mid-sound. `resonance` must not be
// zero.
void Filter::Tune(float hertz, float resonance) {
  // The tangent below shoots up towards half the sample rate, so the cutoff stops short of it.
  constexpr float kHighestCutoff = 0.45f * kRate;
  slope_ = std::tan(kTurn / 2 * std::min(hertz, kHighestCutoff) / kRate);
  damping_ = 1 / resonance;
  feedback_ = 1 / (1 + slope_ * (slope_ + damping_));
}

}  // namespace ink::synth
