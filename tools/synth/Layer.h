#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/Enum.h"
#include "synth/Signal.h"

namespace ink::synth {

/// `Crackle` is random clicks, `hz` of them a second; `Pluck` is a plucked string.
INK_ENUM(Wave, Sine, Triangle, Saw, Square, Noise, Crackle, Pluck);

/// Positive values spread evenly over a sweep, gliding from one to the next in equal musical steps.
using Curve = std::vector<float>;

/// A note that an instrument is asked to play.
struct Note {
  float hertz = 440;
  float seconds = 0.5f;
};

/// One oscillator with its modulation, filters and envelope. Times are in seconds; docs/audio.md
/// describes each field.
struct Layer {
  struct Wobble {
    float hertz = 0;
    float depth = 0;
    /// The time it takes to set in.
    float onset = 0;
  };
  struct Modulator {
    float ratio = 1;
    Curve index;
  };

  Wave wave = Wave::Sine;
  Curve hz;
  Curve ratio;
  std::optional<float> sweep;
  Modulator fm;
  Wobble vibrato;
  Wobble tremolo;
  int unison = 1;
  float detune = 0.12f;

  float drive = 0;
  Curve lowpass;
  Curve highpass;
  Curve bandpass;
  float q = Filter::kFlat;

  float at = 0;
  std::optional<float> length;
  float attack = 0.002f;
  float decay = 0;
  float sustain = 0;
  float release = 0.02f;
  float gain = 1;
  float pan = 0;

  /// Multiplies every frequency, the filters' too.
  float transpose = 1;
  /// Takes the place of the note played.
  std::optional<Note> note;
};

/// The layers mixed, each scaled first so that its peak is its `gain`. Noise is the same on every run.
Stereo RenderLayers(std::span<const Layer> layers, Note note = {});

}  // namespace ink::synth
