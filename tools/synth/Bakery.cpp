/*
 * Renders recipes to WAV files and keeps a ledger beside them that tells which are up to date.
 * `Bake` compares the old ledger with the book, removes the files of clips that left it, renders
 * the stale ones on several threads and then writes the new ledger. A clip that fails throws
 * before that last step, so the old ledger stays and the clips with outdated stamps are baked
 * again on the next run.
 */
#include "synth/Bakery.h"

#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include <fmt/core.h>

#include "platform/base/Assets.h"
#include "synth/Mastering.h"

namespace ink::synth {
namespace {

namespace fs = std::filesystem;

/// Raise this when a change to the synthesiser should bake everything again.
constexpr int kVersion = 1;
constexpr float kLoudnessTolerance = 6;
constexpr float kFullScale = 32767;
constexpr std::string_view kLedger = "levels.txt";

/// By clip name, the line that was written when it was baked.
using Ledger = std::map<std::string, std::string>;

fs::path FileOf(const fs::path& folder, const std::string& name) { return folder / (name + ".wav"); }
// Changes with the version or the recipe: version 1 and fingerprint 0xabc give
// "1-0000000000000abc". It has to stay last in the ledger's line, because `Bake` looks for it with
// `ends_with`.
std::string StampOf(const RecipeBook::Page& page) {
  return fmt::format("{}-{:016x}", kVersion, page.fingerprint);
}

// A missing file gives an empty ledger, which makes every clip stale. The key is the text up to
// the first space, so clip names must not contain one.
Ledger ReadLedger(const fs::path& folder) {
  Ledger ledger;
  std::ifstream file(folder / kLedger);
  for (std::string line; std::getline(file, line);) ledger[line.substr(0, line.find(' '))] = line;
  return ledger;
}

// Left comes before right in each pair. Samples have to lie within -1 to 1, as nothing is clamped
// before the conversion.
std::vector<std::int16_t> Interleaved(const Stereo& sound) {
  std::vector<std::int16_t> samples;
  samples.reserve(sound.Size() * Wav::kChannels);
  for (std::size_t i = 0; i < sound.Size(); ++i) {
    samples.push_back(static_cast<std::int16_t>(sound.left[i] * kFullScale));
    samples.push_back(static_cast<std::int16_t>(sound.right[i] * kFullScale));
  }
  return samples;
}

/// Answers with the clip's line of the ledger.
std::string BakeClip(const std::string& name, const RecipeBook::Page& page, const fs::path& folder) {
  const Recipe& recipe = page.recipe;
  const Stereo sound = Render(recipe);
  const Loudness measured = MeasureLoudness(sound);
  const float loudness = recipe.loopSeconds ? measured.average : measured.strongest;
  const float seam = recipe.loopSeconds ? SeamRoughness(sound) : 0;
  // Negated so that a NaN is refused too. A recipe that asks for -20 accepts -26 to -14.
  if (!(std::abs(loudness - recipe.loudness) <= kLoudnessTolerance)) {
    throw ContentError(fmt::format("{}: comes out at {:.1f} LUFS, not {}", name, loudness, recipe.loudness));
  }
  if (seam > 1) throw ContentError(name + ": clicks where it loops");
  Wav::Write(FileOf(folder, name), Interleaved(sound));
  return fmt::format("{:<28} {:6.2f} s  peak {:5.1f} dB  {:5.1f} LUFS  seam {:.2f}  {}", name,
                     float(sound.Size()) / kRate, DecibelsOf(sound.Peak()), loudness, seam, StampOf(page));
}

// The workers draw indices from one counter, so a long job holds up no more than its own thread.
// Jobs run at the same time and must not share what they change. `get` rethrows a job's exception
// here, in the caller.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < count; i = next++) job(i);
    });
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace

int Bake(const RecipeBook& book, const fs::path& folder) {
  Ledger old = ReadLedger(folder);
  Ledger ledger;
  std::vector<std::string> stale;
  for (const std::string& name : book.ClipNames()) {
    // A clip new to the book gets an empty line, which fails the stamp check below. Erasing it
    // from `old` leaves there just the clips that have no recipe any more.
    ledger[name] = old[name];
    old.erase(name);
    if (!ledger[name].ends_with(StampOf(book.Get(name))) || !fs::exists(FileOf(folder, name)))
      stale.push_back(name);
  }
  for (const auto& [name, line] : old) fs::remove(FileOf(folder, name));

  // Tunes take longest, so they go first and the short sounds fill in around them.
  std::ranges::sort(stale, std::greater(),
                    [&](const std::string& name) { return book.Get(name).recipe.steps; });
  // Every name is in the ledger by now, so each job assigns to an entry of its own and the map
  // itself does not change under the threads.
  InParallel(stale.size(),
             [&](std::size_t i) { ledger.at(stale[i]) = BakeClip(stale[i], book.Get(stale[i]), folder); });

  fs::create_directories(folder);
  std::ofstream file(folder / kLedger);
  for (const auto& [name, line] : ledger) file << line << '\n';
  return static_cast<int>(stale.size());
}

}  // namespace ink::synth
