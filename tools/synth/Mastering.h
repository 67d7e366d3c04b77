#pragma once

#include <optional>

#include "synth/Signal.h"

namespace ink::synth {

/// No sample of a finished sound lies above this, in decibels of full scale.
inline constexpr float kCeilingDecibels = -1;

/// How loud a sound is to the ear, in loudness units relative to full scale (LUFS).
struct Loudness {
  /// Over all the time in which it sounds: the measure for anything sustained.
  float average = 0;
  /// Over its loudest tenth of a second: the measure for a blow or a click.
  float strongest = 0;
};

Loudness MeasureLoudness(const Stereo& sound);

/// Brings `sound` to `loudness` and under the ceiling. Given a loop length in samples, whatever rings on
/// past it is folded onto the beginning, so that the end runs into the start without a seam; otherwise the
/// inaudible end of the tail is cut off.
void Master(Stereo& sound, float loudness, std::optional<std::size_t> loopLength);

/// How sharply the wave bends where a loop joins, against its sharpest bend elsewhere. Over 1 is a click.
float SeamRoughness(const Stereo& sound);

}  // namespace ink::synth
