/*
 * Turns a recipe's layers into one stereo sound for a note. For each layer, oscillators, drive and
 * filters make a raw tone, the envelope shapes it, and the result is scaled by its peak and added
 * to the mix at its own time and pan. One `Dice` serves all layers in turn, so a change in how
 * many numbers one layer draws also changes the random parts of those after it.
 */
#include "synth/Layer.h"

#include <algorithm>
#include <cstdint>

#include "synth/Dice.h"

namespace ink::synth {
namespace {

/// Curves and wobbles are followed in steps of this many samples.
constexpr std::size_t kControlStep = 8;
/// What is left of a sound when its `decay` has passed.
constexpr float kDecayed = 0.004f;

// Spreads the points evenly over the progress and moves between them by ratio, as pitch is heard:
// {200, 800} at 0.5 gives 400, not 500. The division needs points above zero.
float ValueAt(const Curve& curve, float progress, float otherwise) {
  if (curve.empty()) return otherwise;
  const float place = std::clamp(progress, 0.0f, 1.0f) * float(curve.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  if (index + 1 >= curve.size()) return curve.back();
  return curve[index] * std::pow(curve[index + 1] / curve[index], place - float(index));
}

// Grows evenly from nothing to full depth at `onset`: a depth of 1 with an onset of 0.4 is 0.25 at
// time 0.1. An onset of zero skips the division.
float DepthAt(const Layer::Wobble& wobble, float time) {
  return wobble.onset > time ? wobble.depth * time / wobble.onset : wobble.depth;
}

/// Rounds the corner of a jump in the wave, which would otherwise alias.
float SmoothStep(float phase, float step) {
  // The correction reaches -1 just after the jump and 1 just before it. Taken from a saw, which
  // jumps from 1 to -1, it makes both sides meet at 0.
  if (phase < step) return -std::pow(1 - phase / step, 2.0f);
  if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2.0f);
  return 0;
}

float Wrap(float phase) { return phase - std::floor(phase); }

/// A burst of noise that circles a delay line, losing its brightness on each round.
class String {
 public:
  // Reads the line one period back, averages that with the reading before it and writes the result
  // as the newest sample.
  float Next(float step, Dice& dice) {
    // The averaging below delays by half a sample, which the line makes up for.
    const float period = std::clamp(1 / step - 0.5f, 2.0f, float(kSize - 2));
    const auto whole = static_cast<std::size_t>(period);
    // The period is rarely a whole number of samples, so the value is taken between two
    // neighbours; rounding would put the string out of tune.
    const float returned = std::lerp(Past(whole), Past(whole + 1), period - float(whole));
    float sample = (returned + last_) / 2;
    last_ = returned;
    // The first round has nothing to read back, so it is fed a ramp falling from 1 towards -1,
    // roughened with noise.
    if (written_ < whole) sample += 1 - 2 * float(written_) / period + kPickNoise * dice.Signed();
    line_[written_++ % kSize] = sample;
    return sample;
  }

 private:
  static constexpr std::size_t kSize = 2048;
  static constexpr float kPickNoise = 0.5f;

  // Early on the unsigned difference wraps, and as `kSize` is a power of two the remainder still
  // names a slot not yet written, which is zero: 100 back from 0 is slot 1948.
  float Past(std::size_t samples) const { return line_[(written_ - samples) % kSize]; }

  Mono line_ = Mono(kSize);
  std::size_t written_ = 0;
  float last_ = 0;
};

class Oscillator {
 public:
  Oscillator(const Layer& layer, float detune, float phase) : layer_(layer), detune_(detune), phase_(phase) {}

  // Phases count turns, from 0 to 1. Modulation shifts just the phase that is read, not the stored
  // one, so the pitch does not drift.
  float Next(float hertz, float fmIndex, Dice& dice) {
    const float step = hertz * detune_ / kRate;
    float phase = phase_;
    if (fmIndex > 0) phase = Wrap(phase + fmIndex / kTurn * std::sin(kTurn * modulatorPhase_));
    phase_ = Wrap(phase_ + step);
    modulatorPhase_ = Wrap(modulatorPhase_ + step * layer_.fm.ratio);
    switch (layer_.wave) {
      case Wave::Sine: return std::sin(kTurn * phase);
      // Follows the sine: 0 at phase 0, 1 at 0.25 and -1 at 0.75.
      case Wave::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
      case Wave::Saw: return 2 * phase - 1 - SmoothStep(phase, step);
      case Wave::Square:
        // Two jumps, upwards at 0 and downwards at a half, so there are two corrections of
        // opposite sign.
        return (phase < 0.5f ? 1.0f : -1.0f) + SmoothStep(phase, step) - SmoothStep(Wrap(phase + 0.5f), step);
      case Wave::Noise: return dice.Signed();
      // `step` serves as the chance of a click in each sample, which gives about `hertz` clicks a
      // second.
      case Wave::Crackle: return dice.Unit() < step ? dice.Signed() : 0;
      case Wave::Pluck: return string_.Next(step, dice);
    }
    return 0;
  }

 private:
  // Held by reference, so the layer must outlive its oscillators.
  const Layer& layer_;
  float detune_;
  float phase_;
  float modulatorPhase_ = 0;
  String string_;
};

std::vector<Oscillator> MakeOscillators(const Layer& layer, Dice& dice) {
  // One voice starts at phase 0 and draws no dice. Returning here also keeps the division by
  // `unison - 1` below from dividing by zero.
  if (layer.unison == 1) return {Oscillator(layer, 1, 0)};
  std::vector<Oscillator> oscillators;
  for (int i = 0; i < layer.unison; ++i) {
    // From -1 to 1 across the voices: three of them get -1, 0 and 1.
    const float spread = 2 * float(i) / float(layer.unison - 1) - 1;
    oscillators.emplace_back(layer, RatioOf(spread * layer.detune), dice.Unit());
  }
  return oscillators;
}

/// How long the layer sounds before its release. One that dies away rings out whatever the note's length.
float HeldFor(const Layer& layer, Note note) {
  // An attack of 0.01 and a decay of 0.5 without sustain give 0.51 seconds, unless `length` is
  // set.
  const bool diesAway = layer.decay > 0 && layer.sustain == 0;
  return layer.length.value_or(diesAway ? layer.attack + layer.decay : note.seconds);
}

Mono RenderTone(const Layer& layer, Note note, float held, Dice& dice) {
  Mono samples(Samples(held + layer.release));
  std::vector<Oscillator> oscillators = MakeOscillators(layer, dice);
  // Without a sweep of its own, a layer's curves last as long as its sound. After a shorter sweep
  // they rest on their last point.
  const float sweep = layer.sweep.value_or(held + layer.release);
  Filter lowpass;
  Filter highpass;
  Filter bandpass;
  for (std::size_t start = 0; start < samples.size(); start += kControlStep) {
    const float time = float(start) / kRate;
    const float progress = time / sweep;
    const float vibrato = DepthAt(layer.vibrato, time) * std::sin(kTurn * layer.vibrato.hertz * time);
    // The `hz` curve replaces the note's pitch, while `ratio` multiplies it. `transpose` moves the
    // filters below as well, so the colour of the sound follows the pitch.
    const float hertz = ValueAt(layer.hz, progress, note.hertz) * ValueAt(layer.ratio, progress, 1) *
                        RatioOf(vibrato) * layer.transpose;
    const float fmIndex = ValueAt(layer.fm.index, progress, 0);
    const auto follow = [&](Filter& filter, const Curve& cutoff) {
      if (!cutoff.empty()) filter.Tune(ValueAt(cutoff, progress, 0) * layer.transpose, layer.q);
    };
    follow(lowpass, layer.lowpass);
    follow(highpass, layer.highpass);
    follow(bandpass, layer.bandpass);

    for (std::size_t i = start; i < std::min(start + kControlStep, samples.size()); ++i) {
      float sample = 0;
      for (Oscillator& oscillator : oscillators) sample += oscillator.Next(hertz, fmIndex, dice);
      // Drive comes before the filters, so that they also shape the overtones it adds.
      if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
      if (!layer.lowpass.empty()) sample = lowpass.Run(sample).low;
      if (!layer.highpass.empty()) sample = highpass.Run(sample).high;
      if (!layer.bandpass.empty()) sample = bandpass.Run(sample).band;
      samples[i] = sample;
    }
  }
  return samples;
}

void ApplyEnvelope(const Layer& layer, float held, Mono& samples) {
  // Multiplied over the samples of `decay`, this leaves 0.004 of the way down to `sustain`.
  // Without a decay it is 1, and the level stays at 1 whatever the sustain.
  const float fall = layer.decay > 0 ? std::pow(kDecayed, 1 / (layer.decay * kRate)) : 1;
  float level = 1;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float time = float(i) / kRate;
    if (time > layer.attack) level = layer.sustain + (level - layer.sustain) * fall;
    float gain = level;
    if (time < layer.attack) gain *= time / layer.attack;
    if (time > held) gain *= std::max(0.0f, 1 - (time - held) / layer.release);
    if (layer.tremolo.depth > 0) {
      // Swings the gain between 1 and 1 minus the depth, starting from 1: a depth of 0.4 dips to
      // 0.6.
      gain *= 1 - DepthAt(layer.tremolo, time) * (1 - std::cos(kTurn * layer.tremolo.hertz * time)) / 2;
    }
    samples[i] *= gain;
  }
}

}  // namespace

Stereo RenderLayers(std::span<const Layer> layers, Note note) {
  Stereo mix;
  Dice dice;
  for (const Layer& layer : layers) {
    const Note played = layer.note.value_or(note);
    const float held = HeldFor(layer, played);
    Mono samples = RenderTone(layer, played, held, dice);
    ApplyEnvelope(layer, held, samples);
    const float peak = PeakOf(samples);
    // Dividing by the peak makes `gain` the layer's level however loud its oscillators and filters
    // came out. A silent layer is left out, as it has no peak to divide by.
    if (peak > 0) mix.Add(samples, Samples(layer.at), layer.gain / peak, layer.pan);
  }
  return mix;
}

}  // namespace ink::synth
