/*
 * Makes a reverberation or a train of echoes from the middle of a stereo sound, leaving the dry
 * sound out. For the reverberation, parallel feedback delays are summed and then smeared by
 * diffusers in series, once for each side with different lengths. The echoes are one signal,
 * darkened again before each repeat.
 */
#include "synth/Effects.h"

#include <array>

namespace ink::synth {
namespace {

/// Delay lengths in samples. They are primes, so that their echoes never pile up into a pitch.
constexpr std::array<std::size_t, 8> kReflections{1061, 1193, 1319, 1451, 1583, 1721, 1867, 2011};
constexpr std::array<std::size_t, 4> kDiffusers{613, 431, 307, 173};
/// The right channel's room is this many samples larger, which makes the tail wide.
constexpr std::size_t kRightSpread = 38;
constexpr float kRoomLowCut = 220;
constexpr float kWallBrightness = 0.65f;
constexpr float kDiffusion = 0.6f;
constexpr float kSilenceDecibels = -60;
/// Brings the tail to about the level of the dry sound.
constexpr float kRoomGain = 0.18f;

constexpr int kEchoCount = 4;
constexpr float kEchoFeedback = 0.42f;
constexpr float kEchoCutoff = 3200;
constexpr float kEchoWidth = 0.7f;

Mono Middle(const Stereo& sound) {
  Mono middle(sound.Size());
  for (std::size_t i = 0; i < middle.size(); ++i) middle[i] = (sound.left[i] + sound.right[i]) / 2;
  return middle;
}

void AddReflections(const Mono& input, std::size_t delay, float seconds, Mono& output) {
  // The loss per round is chosen so that the line has fallen by 60 dB after `seconds`: a delay of
  // a tenth of that time loses 6 dB a round. `seconds` must be above zero.
  const float feedback = GainOf(kSilenceDecibels * float(delay) / (seconds * kRate));
  Mono line(delay);
  float damped = 0;
  std::size_t place = 0;
  for (std::size_t i = 0; i < input.size(); ++i) {
    output[i] += line[place] * kRoomGain;
    // Moves 65% of the way to each new value, so high frequencies die away sooner than low ones.
    damped += (line[place] - damped) * kWallBrightness;
    line[place] = input[i] + damped * feedback;
    if (++place == delay) place = 0;
  }
}

// An all-pass filter: it spreads a click over time and leaves the balance of frequencies alone. An
// impulse of 1 comes out as -0.6 at once, then 0.64 after `delay` samples, and fainter from there.
void Diffuse(Mono& samples, std::size_t delay) {
  Mono line(delay);
  std::size_t place = 0;
  for (float& sample : samples) {
    const float delayed = line[place];
    line[place] = sample + delayed * kDiffusion;
    sample = delayed - line[place] * kDiffusion;
    if (++place == delay) place = 0;
  }
}

Mono Room(const Mono& input, float seconds, std::size_t spread) {
  Mono output(input.size());
  for (const std::size_t delay : kReflections) AddReflections(input, delay + spread, seconds, output);
  for (const std::size_t delay : kDiffusers) Diffuse(output, delay + spread);
  return output;
}

}  // namespace

Stereo Reverberation(const Stereo& dry, float seconds) {
  Mono input = Middle(dry);
  // Silence is appended because `Room` gives back as many samples as it gets, and the tail needs
  // somewhere to ring.
  input.resize(input.size() + Samples(seconds));
  Filter lowCut(kRoomLowCut);
  for (float& sample : input) sample = lowCut.Run(sample).high;
  return {Room(input, seconds, 0), Room(input, seconds, kRightSpread)};
}

Stereo Echoes(const Stereo& dry, float seconds) {
  Stereo echoes;
  Mono echo = Middle(dry);
  float gain = 1;
  for (int count = 1; count <= kEchoCount; ++count) {
    // A fresh filter for each pass, while `echo` keeps the result: the third echo has been
    // darkened three times. The gains run 1, 0.42, 0.176 and 0.074.
    Filter darken(kEchoCutoff);
    for (float& sample : echo) sample = darken.Run(sample).low;
    echoes.Add(echo, Samples(seconds * float(count)), gain, count % 2 == 0 ? kEchoWidth : -kEchoWidth);
    gain *= kEchoFeedback;
  }
  return echoes;
}

}  // namespace ink::synth
