/*
 * Brings a mix to a wanted loudness, measured roughly as an ear would hear it. Master cuts the
 * rumble, folds a loop or trims a tail, and then twice measures, scales and limits, all in place.
 * A measurement starts with the weighted power of short blocks, averages it over sliding windows,
 * and leaves out the quiet windows before taking the logarithm. Limiting ends each round, because
 * scaling can lift peaks over the ceiling.
 */
#include "synth/Mastering.h"

#include <algorithm>
#include <numeric>

namespace ink::synth {
namespace {

// The ear's weighting: deaf to the lowest notes, and keener above the shelf.
constexpr float kEarLowCut = 38;
constexpr float kEarLowCutResonance = 0.5f;
constexpr float kEarShelf = 1680;
constexpr float kEarShelfGain = 1.585f;
constexpr float kLoudnessOffset = -0.691f;
constexpr float kBlockSeconds = 0.025f;
// Four blocks of 0.025 seconds make the tenth of a second behind `strongest`; the sixteen below
// make the 0.4 seconds whose means go into `average`.
constexpr std::size_t kBlocksInBlow = 4;
constexpr std::size_t kBlocksInBreath = 16;
/// Stretches with less than this share of the mean power count as silence.
constexpr double kGate = 0.1;

constexpr float kRumbleCut = 28;
constexpr float kTailDecibels = -48;
constexpr float kTailFadeSeconds = 0.02f;
constexpr float kLimiterAttackSeconds = 0.002f;
constexpr float kLimiterReleaseSeconds = 0.04f;
/// A corner this slight is not heard, even in the smoothest tone.
constexpr float kInaudibleBend = 0.001f;

std::vector<double> BlockPowers(const Stereo& sound) {
  const std::size_t block = Samples(kBlockSeconds);
  // The spare blocks give even the shortest sound one full window of either length, so
  // MeasureLoudness never takes the maximum of an empty list. The first of them also holds a last,
  // partial block.
  std::vector<double> powers(sound.Size() / block + kBlocksInBreath);
  for (const Mono* channel : {&sound.left, &sound.right}) {
    Filter lowCut(kEarLowCut, kEarLowCutResonance);
    Filter shelf(kEarShelf);
    for (std::size_t start = 0; start < channel->size(); start += block) {
      float sum = 0;
      for (std::size_t i = start; i < std::min(start + block, channel->size()); ++i) {
        const Filter::Outputs parts = shelf.Run(lowCut.Run((*channel)[i]).high);
        // Lows pass unchanged, highs are multiplied by 1.585, and the band between them by its
        // square root, about 1.26.
        const float heard = parts.low + parts.band * std::sqrt(kEarShelfGain) + parts.high * kEarShelfGain;
        sum += heard * heard;
      }
      powers[start / block] += sum / double(block);
    }
  }
  return powers;
}

std::vector<double> MovingMeans(const std::vector<double>& values, std::size_t count) {
  std::vector<double> means;
  for (auto first = values.begin(); first + count <= values.end(); ++first) {
    means.push_back(std::accumulate(first, first + count, 0.0) / double(count));
  }
  return means;
}

double MeanAbove(const std::vector<double>& values, double threshold) {
  double sum = 0;
  int count = 0;
  for (const double value : values) {
    if (value <= threshold) continue;
    sum += value;
    ++count;
  }
  return count > 0 ? sum / count : 0;
}

float LoudnessOf(double power) { return kLoudnessOffset + 10 * float(std::log10(power)); }

void CutRumble(Mono& samples) {
  Filter filter(kRumbleCut);
  for (float& sample : samples) sample = filter.Run(sample).high;
}

// With a length of 100, sample 230 is added to sample 30. The length must be above 0 for the
// remainder to exist; a shorter sound is padded with silence.
void Fold(Mono& samples, std::size_t length) {
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

float LevelAt(const Stereo& sound, std::size_t i) {
  return std::max(std::abs(sound.left[i]), std::abs(sound.right[i]));
}

void TrimTail(Stereo& sound) {
  const float audible = sound.Peak() * GainOf(kTailDecibels);
  std::size_t end = sound.Size();
  while (end > 0 && LevelAt(sound, end - 1) <= audible) --end;
  const std::size_t fade = Samples(kTailFadeSeconds);
  sound.Resize(end + fade);
  // The fade begins after the last audible sample, so nothing above the threshold is turned down.
  // Its final gain is exactly 0.
  for (std::size_t i = 0; i < fade; ++i) {
    const float gain = 1 - float(i + 1) / float(fade);
    sound.left[end + i] *= gain;
    sound.right[end + i] *= gain;
  }
}

/// Turns the sound down just before each peak, and up again after it. A loop is gone round twice, so that
/// a peak at one end is also felt at the other.
void Limit(Stereo& sound, bool loops) {
  const float ceiling = GainOf(kCeilingDecibels);
  const std::size_t size = sound.Size();
  Mono gains(size);
  for (std::size_t i = 0; i < size; ++i) gains[i] = ceiling / std::max(ceiling, LevelAt(sound, i));
  const auto smooth = [loops](auto first, auto last, float seconds) {
    const float recovery = 1 / (seconds * kRate);
    float gain = 1;
    for (int round = 0; round < (loops ? 2 : 1); ++round) {
      for (auto place = first; place != last; ++place) {
        // A drop is followed at once, while a rise covers only a fraction of the distance to 1 per
        // sample. The result never exceeds the gain already there, so smoothing cannot let a peak
        // back over the ceiling.
        gain = std::min(*place, gain + (1 - gain) * recovery);
        *place = gain;
      }
    }
  };
  // Running backwards turns the recovery into a fall that leads up to each peak; the forward pass
  // then adds the slower rise after it.
  smooth(gains.rbegin(), gains.rend(), kLimiterAttackSeconds);
  smooth(gains.begin(), gains.end(), kLimiterReleaseSeconds);
  for (std::size_t i = 0; i < size; ++i) {
    sound.left[i] *= gains[i];
    sound.right[i] *= gains[i];
  }
}

}  // namespace

Loudness MeasureLoudness(const Stereo& sound) {
  const std::vector<double> powers = BlockPowers(sound);
  // The first gate lies at a ten-thousandth of the strongest power, and the mean of what passes it
  // sets the second, at a tenth of that mean. Pauses therefore don't pull the average down.
  const std::vector<double> breaths = MovingMeans(powers, kBlocksInBreath);
  const double strongest = std::ranges::max(MovingMeans(powers, kBlocksInBlow));
  const double sounding = MeanAbove(breaths, strongest * std::pow(kGate, 4));
  return {LoudnessOf(MeanAbove(breaths, sounding * kGate)), LoudnessOf(strongest)};
}

void Master(Stereo& sound, float loudness, std::optional<std::size_t> loopLength) {
  // Silence has a power of 0, whose logarithm is minus infinity, so no gain could be worked out
  // for it.
  if (sound.Peak() == 0) return;
  // The added tenth of a second lets the rumble filter ring out; in a loop, Fold carries that
  // ringing back to the beginning.
  sound.Resize(sound.Size() + Samples(kBlockSeconds * kBlocksInBlow));
  for (Mono* channel : {&sound.left, &sound.right}) {
    CutRumble(*channel);
    if (loopLength) Fold(*channel, *loopLength);
  }
  if (!loopLength) TrimTail(sound);
  // Limiting takes some loudness away, which the second round gives back.
  for (int round = 0; round < 2; ++round) {
    const Loudness measured = MeasureLoudness(sound);
    sound.Scale(GainOf(loudness - (loopLength ? measured.average : measured.strongest)));
    Limit(sound, loopLength.has_value());
  }
}

float SeamRoughness(const Stereo& sound) {
  float roughness = 0;
  for (const Mono* channel : {&sound.left, &sound.right}) {
    const Mono& samples = *channel;
    const std::size_t size = samples.size();
    // The second difference, with neighbours taken round the ends. The ramp 0, 1, 2, 3 has no bend
    // inside, but at sample 0 it gives |3 - 0 + 1| = 4.
    const auto bend = [&](std::size_t i) {
      return std::abs(samples[(i + size - 1) % size] - 2 * samples[i] + samples[(i + 1) % size]);
    };
    float sharpest = kInaudibleBend;
    for (std::size_t i = 1; i + 1 < size; ++i) sharpest = std::max(sharpest, bend(i));
    roughness = std::max(roughness, std::max(bend(0), bend(size - 1)) / sharpest);
  }
  return roughness;
}

}  // namespace ink::synth
