#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace ink::synth {

inline constexpr int kStepsPerBeat = 4;
inline constexpr int kStepsPerBar = 16;

/// Badly written music. The message quotes the word at fault.
struct NotationError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct Chord {
  /// Semitones above C.
  int root = 0;
  /// Semitones above the root, the root's own 0 first.
  std::vector<int> intervals;
};

/// One note of a part. Keys count semitones, with A4 at 69.
struct NoteEvent {
  int step = 0;
  int steps = 1;
  int key = 0;
  float velocity = 1;
};

std::vector<std::string_view> Words(std::string_view text);

/// "A4", "F#3", "Bb2".
int ParseKey(std::string_view name);
float HertzOf(int key);

/// "Am F Gsus Em7 Cmaj7": one chord a bar.
std::vector<Chord> ParseChords(std::string_view text);

/// The notes of `text`, repeated to fill as many bars as there are chords. Chord tones are placed in the
/// octave that starts at the key `low`. docs/audio.md describes the words of a part.
std::vector<NoteEvent> ParsePart(std::string_view text, const std::vector<Chord>& chords, int low);

}  // namespace ink::synth
