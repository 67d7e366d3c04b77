#include "synth/Recipe.h"

#include <map>
#include <utility>

#include "synth/Effects.h"
#include "synth/Mastering.h"

namespace ink::synth {
namespace {

/// The loudness of a track at level 0, which leaves a layer at full gain standing a little above it.
constexpr float kLeadLoudness = -14;
/// Notes are let go a little early, so that a repeated note is heard as two.
constexpr float kArticulation = 0.93f;
constexpr int kEchoSteps = 3;

Stereo RenderTrack(const Track& track, double stepSeconds) {
  Stereo sound;
  std::map<std::pair<int, int>, Stereo> rendered;
  for (const NoteEvent& event : track.notes) {
    const auto [note, isNew] = rendered.try_emplace({event.key, event.steps});
    if (isNew) {
      const float seconds = float(event.steps * stepSeconds) * kArticulation;
      note->second = RenderLayers(track.instrument, {HertzOf(event.key + track.mix.transpose), seconds});
    }
    sound.Add(note->second, Samples(event.step * stepSeconds), event.velocity);
  }
  sound.Pan(track.mix.pan);
  sound.Scale(GainOf(kLeadLoudness + track.mix.level - MeasureLoudness(sound).average));
  return sound;
}

}  // namespace

Stereo Render(const Recipe& recipe) {
  Stereo sound;
  Stereo toRoom;
  Stereo toEcho;
  const auto add = [&](const Stereo& dry, float reverb, float echo) {
    sound.Add(dry, 0, 1);
    if (reverb > 0) toRoom.Add(dry, 0, reverb);
    if (echo > 0) toEcho.Add(dry, 0, echo);
  };
  add(RenderLayers(recipe.layers), recipe.reverb, recipe.echo);
  for (const Track& track : recipe.tracks) {
    add(RenderTrack(track, recipe.StepSeconds()), track.mix.reverb, track.mix.echo);
  }

  const float echoSeconds = recipe.steps > 0 ? float(kEchoSteps * recipe.StepSeconds()) : recipe.echoSeconds;
  if (toEcho.Size() > 0) sound.Add(Echoes(toEcho, echoSeconds), 0, 1);
  if (toRoom.Size() > 0) sound.Add(Reverberation(toRoom, recipe.roomSeconds), 0, 1);

  std::optional<std::size_t> loopLength;
  if (recipe.loopSeconds) loopLength = Samples(*recipe.loopSeconds);
  Master(sound, recipe.loudness, loopLength);
  return sound;
}

}  // namespace ink::synth
