#pragma once

#include <optional>
#include <vector>

#include "synth/Layer.h"
#include "synth/Notation.h"

namespace ink::synth {

/// An instrument's place in the mix.
struct Mix {
  /// Its loudness against that of a lead, in decibels.
  float level = 0;
  float pan = 0;
  float reverb = 0.15f;
  float echo = 0;
  /// The key from which its chord tones are counted upwards.
  int low = 57;
  /// Semitones added to every note.
  int transpose = 0;
};

/// All that one instrument plays in a score.
struct Track {
  std::vector<Layer> instrument;
  Mix mix;
  std::vector<NoteEvent> notes;
};

/// How one clip is made: layers for an effect, tracks for a tune, or both for a fanfare.
struct Recipe {
  std::vector<Layer> layers;
  /// The layers' share of reverberation and of echo.
  float reverb = 0;
  float echo = 0;
  float roomSeconds = 0.9f;
  float echoSeconds = 0.12f;

  std::vector<Track> tracks;
  float beatsPerMinute = 120;
  /// The length of the score.
  int steps = 0;

  /// In LUFS: the average of a loop, the strongest moment of anything else.
  float loudness = -14;
  std::optional<double> loopSeconds;

  double StepSeconds() const { return 60.0 / beatsPerMinute / kStepsPerBeat; }
};

/// The finished sound.
Stereo Render(const Recipe& recipe);

}  // namespace ink::synth
