/*
 * Keeps a fixed table of voices and works out from unscaled time how far each has played. A
 * voice's place in the table is also its channel on the sound card, which is told of a change once
 * the table has it. A voice that runs out is not cleared: `IsLive` no longer counts it, and
 * `Start` may reuse its place.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/audio/Audio.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace ink {
namespace {

constexpr float kLowestPitch = 0.05f;

}  // namespace

double Mixer::Voice::Played() const {
  return paused ? played : played + (Time::UnscaledNow() - since) * pitch;
}

// Must run before pitch or pause changes, since `Played` applies the present pitch to all the time
// after `since`. After 2 seconds at pitch 1 and 1 more at pitch 2 the position is 2 + 1 * 2 = 4;
// unsettled, it would be 3 * 2 = 6. On resuming, it drops the time spent paused.
void Mixer::Voice::Settle() {
  played = Played();
  since = Time::UnscaledNow();
}

bool Mixer::Voice::IsLive() const { return id != 0 && (loop || Played() < clip.Length()); }

void Mixer::OpenDevice() {
  if (!card_) card_ = SoundCard::Open();
  if (!card_) Log::Info("[Mixer] No sound card: the game runs silent");
}

Mixer::VoiceId Mixer::Start(const AudioClip& clip, float volume, float pitch, bool loop) {
  if (clip.Length() <= 0) return 0;
  // The smallest tuple gives way: finished or unused voices first, then live ones that do not
  // loop, the lowest number and so the oldest leading. If even the smallest is a live loop, all of
  // them are, and nothing starts.
  const auto worth = [](const Voice& voice) { return std::tuple(voice.IsLive(), voice.loop, voice.id); };
  Voice& voice = *std::ranges::min_element(voices_, {}, worth);
  if (voice.IsLive() && voice.loop) return 0;
  voice = {++lastId_, clip, std::max(volume, 0.0f), std::max(pitch, kLowestPitch), loop};
  voice.since = Time::UnscaledNow();
  if (card_) {
    // The channel may still be sounding its former clip. Volume and pitch go ahead of the start,
    // so that the first samples already have them.
    card_->Stop(ChannelOf(voice));
    card_->Tune(ChannelOf(voice), voice.volume, voice.pitch);
    card_->Start(ChannelOf(voice), clip, loop);
  }
  return voice.id;
}

void Mixer::Tune(VoiceId id, float volume, float pitch) {
  Voice* voice = Find(id);
  if (!voice || (voice->volume == volume && voice->pitch == pitch)) return;
  voice->Settle();
  voice->volume = std::max(volume, 0.0f);
  voice->pitch = std::max(pitch, kLowestPitch);
  if (card_) card_->Tune(ChannelOf(*voice), voice->volume, voice->pitch);
}

void Mixer::SetPaused(VoiceId id, bool paused) {
  Voice* voice = Find(id);
  if (!voice) return;
  voice->Settle();
  voice->paused = paused;
  if (card_) card_->SetPaused(ChannelOf(*voice), paused);
}

void Mixer::Stop(VoiceId id) {
  const auto voice = std::ranges::find(voices_, id, &Voice::id);
  // Unused voices carry the number 0, so a search for 0 can find one; it must not count as a
  // match.
  if (id == 0 || voice == voices_.end()) return;
  *voice = {};
  if (card_) card_->Stop(ChannelOf(*voice));
}

bool Mixer::IsPlaying(VoiceId id) {
  const Voice* voice = Find(id);
  return voice && !voice->paused;
}

float Mixer::Position(VoiceId id) {
  const Voice* voice = Find(id);
  // A loop's played time keeps growing, so it is wrapped: 7 seconds into a 3-second loop is
  // position 1. The divisor is above 0, because `Start` refuses clips without length.
  return voice ? static_cast<float>(std::fmod(voice->Played(), voice->clip.Length())) : 0;
}

int Mixer::PlayingCount(const AudioClip& clip) const {
  const auto sounds = [&](const Voice& voice) {
    return voice.clip == clip && voice.IsLive() && !voice.paused;
  };
  return static_cast<int>(std::ranges::count_if(voices_, sounds));
}

Mixer::Voice* Mixer::Find(VoiceId id) {
  const auto voice = std::ranges::find(voices_, id, &Voice::id);
  return voice != voices_.end() && voice->IsLive() ? &*voice : nullptr;
}

void Audio::PlayOneShot(const AudioClip& clip, float volume, float pitch) {
  Global<Mixer>().Start(clip, volume, pitch, false);
}

int Audio::PlayingCount(const AudioClip& clip) { return Global<Mixer>().PlayingCount(clip); }
void Audio::OpenDevice() { Global<Mixer>().OpenDevice(); }

}  // namespace ink
