/*
 * Reads every recipe file and builds a finished page for each named recipe. The constructor first
 * gathers all sources and then resolves them, so recipes can borrow from one another across files
 * in any order. Resolve builds a page once and keeps it; Read fills it from its source and comes
 * back to Resolve through Borrow for whatever it is made from. Borrowing also mixes fingerprints,
 * so that a page's fingerprint depends on the files of its lenders.
 */
#include "synth/RecipeBook.h"

#include <algorithm>

#include "platform/base/Assets.h"

namespace ink::synth {
namespace {

constexpr std::uint64_t kHashPrime = 0x100000001b3;
// The message in ReadSeconds spells this number out, so the two must change together.
constexpr float kLongestSeconds = 30;

float Positive(const Data& value) {
  const auto number = value.As<float>();
  if (number <= 0) value.Fail("expected a number above 0");
  return number;
}

// A missing key leaves `seconds` as it was, which keeps a default or, for an optional, its
// emptiness. Zero is allowed here, unlike in Positive.
template <class Field>
void ReadSeconds(const Data& source, std::string_view key, Field& seconds) {
  const Data* value = source.Find(key);
  if (!value) return;
  const auto number = value->As<float>();
  if (number < 0 || number > kLongestSeconds) value->Fail("expected from 0 to 30 seconds");
  seconds = number;
}

void ReadCurve(const Data& source, std::string_view key, Curve& curve) {
  const Data* value = source.Find(key);
  if (!value) return;
  // A lone number is read as a list of one, so 440 and [440] give the same curve. Points must be
  // above 0 because a glide in equal musical steps works by ratios.
  for (const Data& point : value->IsArray() ? value->Items() : std::span(value, 1))
    curve.push_back(Positive(point));
}

void ReadWobble(const Data& source, std::string_view key, Layer::Wobble& wobble) {
  const Data* value = source.Find(key);
  if (!value) return;
  // The order is hertz, depth and then an optional onset; [5, 0.3] leaves the onset at 0.
  wobble = {value->At(0).As<float>(), value->At(1).As<float>()};
  if (value->Items().size() > 2) wobble.onset = value->At(2).As<float>();
}

Layer ReadLayer(const Data& source) {
  Layer layer;
  source.Require("wave", layer.wave);
  ReadCurve(source, "hz", layer.hz);
  ReadCurve(source, "ratio", layer.ratio);
  if (const Data* sweep = source.Find("sweep")) layer.sweep = Positive(*sweep);
  ReadCurve(source, "fm", layer.fm.index);
  source.Read("fmRatio", layer.fm.ratio);
  ReadWobble(source, "vibrato", layer.vibrato);
  ReadWobble(source, "tremolo", layer.tremolo);
  source.Read("unison", layer.unison);
  source.Read("detune", layer.detune);
  source.Read("drive", layer.drive);
  ReadCurve(source, "lowpass", layer.lowpass);
  ReadCurve(source, "highpass", layer.highpass);
  ReadCurve(source, "bandpass", layer.bandpass);
  if (const Data* q = source.Find("q")) layer.q = Positive(*q);
  ReadSeconds(source, "at", layer.at);
  ReadSeconds(source, "length", layer.length);
  ReadSeconds(source, "attack", layer.attack);
  ReadSeconds(source, "decay", layer.decay);
  ReadSeconds(source, "release", layer.release);
  source.Read("sustain", layer.sustain);
  source.Read("gain", layer.gain);
  source.Read("pan", layer.pan);
  layer.pan = std::clamp(layer.pan, -1.0f, 1.0f);
  return layer;
}

// Only the keys present are overwritten, so a score's mix can be laid over the one that comes with
// an instrument.
void ReadMix(const Data& source, Mix& mix) {
  source.Read("level", mix.level);
  source.Read("pan", mix.pan);
  source.Read("reverb", mix.reverb);
  source.Read("echo", mix.echo);
  source.Read("transpose", mix.transpose);
  if (const Data* low = source.Find("low")) mix.low = ParseKey(low->As<std::string>());
}

/// Applies the "pitch" and "stretch" of `source` to a borrowed layer.
void Reshape(const Data& source, Layer& layer) {
  // Multiplying lets shifts add up along a chain of borrowing: 12 semitones and then 7 make 19.
  layer.transpose *= RatioOf(source.Get("pitch", 0.0f));
  const Data* factor = source.Find("stretch");
  if (!factor) return;
  const float stretch = Positive(*factor);
  // The start is stretched with the rest, so that layers keep their places relative to one
  // another.
  for (float* seconds : {&layer.at, &layer.attack, &layer.decay, &layer.release}) *seconds *= stretch;
  if (layer.length) *layer.length *= stretch;
  if (layer.sweep) *layer.sweep *= stretch;
  if (layer.note) layer.note->seconds *= stretch;
}

/// What each instrument plays in a section: that of the section it is "like", overlaid with its own.
std::map<std::string, const Data*> PartsOf(const Data& section, const Data& sections) {
  std::map<std::string, const Data*> parts;
  if (const Data* like = section.Find("like")) {
    const Data& model = sections[like->As<std::string>()];
    // Comparing addresses counts on the sections lying in memory in the order of the file. It also
    // ends the recursion, since each model must come before the section that names it.
    if (&model >= &section) like->Fail("a section can only be like an earlier one");
    parts = PartsOf(model, sections);
  }
  // The section's own parts come second and replace inherited ones of the same name. "chords" is
  // inherited in the same way.
  for (const Data& part : section.Members()) parts[part.Key()] = &part;
  // "like" was copied along with the other members but is no instrument.
  parts.erase("like");
  return parts;
}

/// Runs `read`, and blames `source` for any bad notation that it meets.
template <class F>
auto Noted(const Data& source, F read) {
  try {
    return read();
  } catch (const NotationError& error) {
    source.Fail(error.what());
  }
}

}  // namespace

RecipeBook::RecipeBook() {
  for (const std::string& path : Assets::List("audio/recipes", ".json")) {
    const std::string text = Assets::Read(path);
    // The hash covers the whole file, so an edit to one recipe changes the fingerprint of every
    // recipe in it.
    fileHashes_[path] = std::hash<std::string>()(text);
    const Data file = Data::Parse(text, path);
    for (const Data& source : file.Members()) {
      const auto [entry, isNew] = sources_.emplace(source.Key(), source);
      if (!isNew) source.Fail("this name is also in " + entry->second.File());
    }
  }
  // Resolving everything here makes a faulty recipe fail at once, even if no clip uses it.
  for (const auto& [name, source] : sources_) Resolve(name, source);
}

std::vector<std::string> RecipeBook::ClipNames() const {
  std::vector<std::string> names;
  for (const auto& [name, page] : pages_) {
    // Parts and instruments are only material for other recipes, not clips of their own.
    if (!name.starts_with("part/") && !name.starts_with("instrument/")) names.push_back(name);
  }
  return names;
}

const RecipeBook::Page& RecipeBook::Resolve(const std::string& name, const Data& mention) {
  if (pages_.contains(name)) return pages_.at(name);
  if (!sources_.contains(name)) mention.Fail("no recipe is named " + name);
  // A page is stored only when complete, so a recipe that leads back to itself would not be found
  // above and would recurse without end. `resolving_` holds the names now being built, outermost
  // first.
  if (std::ranges::count(resolving_, name) > 0) mention.Fail("the recipe is made from itself");
  resolving_.push_back(name);
  const Data& source = sources_.at(name);
  Page page = Noted(source, [&] { return Read(source); });
  resolving_.pop_back();
  return pages_[name] = std::move(page);
}

const RecipeBook::Page& RecipeBook::Borrow(const std::string& name, const Data& mention, Page& borrower) {
  const Page& lender = Resolve(name, mention);
  // Multiplying before adding makes the order of borrowing count: A and then B gives another
  // fingerprint than B and then A.
  borrower.fingerprint = borrower.fingerprint * kHashPrime + lender.fingerprint;
  return lender;
}

RecipeBook::Page RecipeBook::Read(const Data& source) {
  Page page;
  Recipe& recipe = page.recipe;
  page.fingerprint = fileHashes_.at(source.File());
  if (const Data* from = source.Find("from")) {
    const Page& model = Borrow(from->As<std::string>(), *from, page);
    // The model is copied before any other key is read, so what follows overrides its settings,
    // while "layers" adds to its layers instead of replacing them.
    recipe = model.recipe;
    page.mix = model.mix;
    for (Layer& layer : recipe.layers) Reshape(source, layer);
    if (recipe.loopSeconds) *recipe.loopSeconds *= source.Get("stretch", 1.0);
  }
  if (const Data* layers = source.Find("layers")) {
    for (const Data& layer : layers->Items()) {
      layer.Has("use") ? ReadUse(layer, page) : recipe.layers.push_back(ReadLayer(layer));
    }
  }
  source.Read("reverb", recipe.reverb);
  source.Read("echo", recipe.echo);
  ReadSeconds(source, "room", recipe.roomSeconds);
  ReadSeconds(source, "echoEvery", recipe.echoSeconds);
  source.Read("loudness", recipe.loudness);
  if (const Data* loop = source.Find("loop")) recipe.loopSeconds = Positive(*loop);
  if (const Data* mix = source.Find("mix")) ReadMix(*mix, page.mix);
  // This comes after "loop" because a score sets the loop length itself, unless its "loops" is
  // false.
  if (const Data* score = source.Find("score")) ReadScore(*score, page);
  if (recipe.layers.empty() && recipe.tracks.empty()) source.Fail("the recipe makes no sound");
  // This has to stay behind every read of `source`, or keys still to be read would count as
  // unread.
  source.RejectUnread();
  return page;
}

void RecipeBook::ReadUse(const Data& use, Page& page) {
  const Page& part = Borrow(use["use"].As<std::string>(), use["use"], page);
  const auto notes = use.Get("notes", std::string());
  const std::vector<std::string_view> keys = Words(notes);
  // Given notes, there is one copy for each and "times" is not consulted.
  const int times = keys.empty() ? use.Get("times", 1) : static_cast<int>(keys.size());
  float at = 0;
  float every = 0;
  float hold = Note().seconds;
  ReadSeconds(use, "at", at);
  ReadSeconds(use, "every", every);
  ReadSeconds(use, "hold", hold);
  for (int i = 0; i < times; ++i) {
    for (Layer layer : part.recipe.layers) {
      // Reshaping comes first, so "stretch" scales the layer's own times but not "hold", "at" or
      // "every", which are applied below.
      Reshape(use, layer);
      if (!keys.empty()) layer.note = Note{HertzOf(ParseKey(keys[i])), hold};
      // The climb grows with each copy: 2 gives shifts of 0, 2 and 4 semitones.
      layer.transpose *= RatioOf(use.Get("climb", 0.0f) * float(i));
      // With "at" 0.5 and "every" 0.1, three copies start 0.5, 0.6 and 0.7 seconds after the
      // layer's own start.
      layer.at += at + every * float(i);
      layer.gain *= use.Get("gain", 1.0f);
      page.recipe.layers.push_back(std::move(layer));
    }
  }
}

void RecipeBook::ReadScore(const Data& score, Page& page) {
  Recipe& recipe = page.recipe;
  recipe.beatsPerMinute = Positive(score["bpm"]);
  const Data& sections = score["sections"];
  const Data* mixes = score.Find("mix");
  std::map<std::string, Track> tracks;
  // The string needs a name of its own, because Words returns views into it that are used
  // throughout the loop.
  const auto order = score["order"].As<std::string>();
  for (const std::string_view sectionName : Words(order)) {
    auto parts = PartsOf(sections[sectionName], sections);
    // Taking the chords out leaves only instruments in `parts`, each of which is looked up by name
    // below.
    const auto harmony = parts.extract("chords");
    if (!harmony) sections[sectionName].Fail("the section has no chords");
    const std::vector<Chord> chords = ParseChords(harmony.mapped()->As<std::string>());
    for (const auto& entry : parts) {
      const Data& part = *entry.second;
      Track& track = tracks[entry.first];
      // The instrument is borrowed the first time that it plays; later sections add to the same
      // track. Its mix must be complete before ParsePart runs, which places chord tones by `low`.
      if (track.instrument.empty()) {
        const Page& instrument = Borrow("instrument/" + entry.first, part, page);
        track = {instrument.recipe.layers, instrument.mix, {}};
        if (const Data* mix = mixes ? mixes->Find(entry.first) : nullptr) ReadMix(*mix, track.mix);
      }
      for (NoteEvent note :
           Noted(part, [&] { return ParsePart(part.As<std::string>(), chords, track.mix.low); })) {
        // ParsePart counts from the start of the section, while a track counts from the start of
        // the score.
        note.step += recipe.steps;
        track.notes.push_back(note);
      }
    }
    // Sections are laid end to end, one bar for each chord. Four chords take 64 steps, which at
    // 120 beats a minute last 8 seconds.
    recipe.steps += static_cast<int>(chords.size()) * kStepsPerBar;
  }
  for (auto& [name, track] : tracks) {
    // A track with nothing but rests is left out: it would render as silence, which has no
    // loudness for its level to be set against.
    if (!track.notes.empty()) recipe.tracks.push_back(std::move(track));
  }
  if (score.Get("loops", true)) recipe.loopSeconds = recipe.steps * recipe.StepSeconds();
}

}  // namespace ink::synth
