/*
 * Turns written music into chords and timed notes. ParseChords reads one chord for each bar, and
 * ParsePart walks the words of a part over those bars, looking up the chord under each word to
 * place its tones. Errors are thrown as NotationError with the text at fault. Pieces of text are
 * passed about as views, so the caller's string must outlive them.
 */
#include "synth/Notation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <string>

#include "synth/Signal.h"

namespace ink::synth {
namespace {

constexpr int kOctave = 12;
constexpr int kConcertKey = 69;
constexpr float kConcertHertz = 440;
constexpr float kOffBeatVelocity = 0.82f;

const std::map<char, int> kLetters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
// AddWord looks its strokes up here without a check, so every letter it accepts, other than the
// dot, needs an entry.
const std::map<char, float> kStrokes{{'X', 1.0f}, {'x', 0.68f}, {'o', 0.34f}};
// ChordTone reads the second interval unchecked and takes a fourth one as the seventh, so each
// list needs at least a root and a third, in this order.
const std::map<std::string_view, std::vector<int>> kQualities{
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"sus", {0, 5, 7}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};

[[noreturn]] void Fail(std::string_view problem, std::string_view word) {
  throw NotationError(std::string(problem) + " \"" + std::string(word) + "\"");
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    // Where no separator is left, the piece runs to the end. Empty pieces are dropped, so doubled
    // spaces do no harm.
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) pieces.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

int ParseNumber(std::string_view digits, std::string_view word) {
  int number = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
  // The digits must be used up to the last one, which turns away "4x"; from_chars accepts a minus
  // sign, hence the separate test for it.
  if (error != std::errc() || end != digits.end() || number < 0) Fail("bad number in", word);
  return number;
}

/// Takes a letter and its accidental off `text`, and answers with their semitones above C.
int PopPitchClass(std::string_view& text) {
  const auto letter = text.empty() ? kLetters.end() : kLetters.find(text.front());
  if (letter == kLetters.end()) Fail("unknown note", text);
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  // The sum can leave the octave: "Cb" gives -1 and "B#" gives 12. ParseKey needs it unwrapped, so
  // that "Cb4" is key 59, just below C4.
  return letter->second + accidental;
}

// The lowest key of this pitch class that is not below `low`. For C above 57, -57 % 12 is -9 in
// C++; adding 12 makes it 3, and the key 60.
int PlaceAbove(int pitchClass, int low) { return low + ((pitchClass - low) % kOctave + kOctave) % kOctave; }

int ChordTone(std::string_view word, const Chord& chord, int low) {
  constexpr int kDegreesPerOctave = 7;
  const int third = chord.intervals[1];
  const int seventh = chord.intervals.size() > 3 ? chord.intervals[3] : 10;
  // The scale follows the chord: a minor third brings a minor sixth, and a chord without a seventh
  // gets the minor one. Over Am with `low` at 57, "10" is degree 9 from zero, an octave and a
  // third up: 57 + 12 + 3 = 72.
  const int semitones[kDegreesPerOctave] = {0, 2, third, 5, 7, third == 3 ? 8 : 9, seventh};
  const int degree = ParseNumber(word, word) - 1;
  if (degree < 0) Fail("unknown degree", word);
  return PlaceAbove(chord.root, low) + degree / kDegreesPerOctave * kOctave +
         semitones[degree % kDegreesPerOctave];
}

std::vector<int> KeysOf(std::string_view pitches, const Chord& chord, int low) {
  std::vector<int> keys;
  if (pitches == "r") return keys;
  if (pitches == "c") {
    // Each tone is placed on its own, so the chord is inverted to stay within the octave from
    // `low`: F above 57 becomes 65, 57, 60.
    for (const int interval : chord.intervals) keys.push_back(PlaceAbove(chord.root + interval, low));
    return keys;
  }
  for (const std::string_view pitch : Split(pitches, '+')) {
    keys.push_back(std::isdigit(pitch.front()) ? ChordTone(pitch, chord, low) : ParseKey(pitch));
  }
  return keys;
}

/// Adds the notes of one word and answers with the steps that it takes.
int AddWord(std::string_view word, int step, const Chord& chord, int low, std::vector<NoteEvent>& notes) {
  // A word of strokes takes one step per character, so "X..x" takes four and sounds on the first
  // and last, at the key `low`.
  if (word.find_first_not_of("Xxo.") == std::string_view::npos) {
    for (const char stroke : word) {
      if (stroke != '.') notes.push_back({step, 1, low, kStrokes.at(stroke)});
      ++step;
    }
    return int(word.size());
  }
  const std::size_t colon = word.find(':');
  const int steps = colon == std::string_view::npos ? 1 : ParseNumber(word.substr(colon + 1), word);
  const float velocity = step % kStepsPerBeat == 0 ? 1 : kOffBeatVelocity;
  for (const int key : KeysOf(word.substr(0, colon), chord, low))
    notes.push_back({step, steps, key, velocity});
  return steps;
}

}  // namespace

std::vector<std::string_view> Words(std::string_view text) { return Split(text, ' '); }

int ParseKey(std::string_view name) {
  std::string_view rest = name;
  const int pitchClass = PopPitchClass(rest);
  return pitchClass + (ParseNumber(rest, name) + 1) * kOctave;
}

float HertzOf(int key) { return kConcertHertz * RatioOf(float(key - kConcertKey)); }

std::vector<Chord> ParseChords(std::string_view text) {
  std::vector<Chord> chords;
  for (const std::string_view word : Words(text)) {
    std::string_view quality = word;
    const int root = PopPitchClass(quality);
    if (!kQualities.contains(quality)) Fail("unknown chord", word);
    chords.push_back({root, kQualities.at(quality)});
  }
  if (chords.empty()) Fail("no chords in", text);
  return chords;
}

std::vector<NoteEvent> ParsePart(std::string_view text, const std::vector<Chord>& chords, int low) {
  std::vector<NoteEvent> notes;
  const std::vector<std::string_view> words = Words(text);
  const int length = int(chords.size()) * kStepsPerBar;
  for (int step = 0; step < length && !words.empty();) {
    const int start = step;
    for (const std::string_view word : words) {
      if (word != "|") {
        // This has to come before AddWord, since a step at or past the end would index beyond the
        // last chord.
        if (step >= length) Fail("the part runs past its section at", word);
        step += AddWord(word, step, chords[step / kStepsPerBar], low, notes);
      } else if (step % kStepsPerBar != 0) {
        Fail("a bar of the wrong length ends at step " + std::to_string(step - start) + " of", text);
      }
    }
    // A text of nothing but bar lines takes no steps and would repeat forever. One whose last note
    // outlasts the section is refused too.
    if (step == start || step > length) Fail("the section cannot be filled with", text);
  }
  return notes;
}

}  // namespace ink::synth
