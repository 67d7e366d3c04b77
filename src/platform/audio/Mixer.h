#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundCard.h"

namespace ink {

/// Everything that is sounding. It follows each voice by the game's own clock and only tells the sound
/// card, never asks it, so a run goes the same way with or without one. A stale voice number is harmless.
class Mixer {
 public:
  using VoiceId = std::uint64_t;

  void OpenDevice();

  /// When every channel is busy, the oldest sound that does not loop gives way. 0 if nothing was started.
  VoiceId Start(const AudioClip& clip, float volume, float pitch, bool loop);
  void Tune(VoiceId id, float volume, float pitch);
  void SetPaused(VoiceId id, bool paused);
  void Stop(VoiceId id);

  bool IsPlaying(VoiceId id);
  float Position(VoiceId id);
  int PlayingCount(const AudioClip& clip) const;

 private:
  struct Voice {
    VoiceId id = 0;
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    /// It had played `played` seconds of the clip at the time `since`.
    double played = 0;
    double since = 0;

    double Played() const;
    void Settle();
    bool IsLive() const;
  };

  Voice* Find(VoiceId id);
  size_t ChannelOf(const Voice& voice) const { return static_cast<size_t>(&voice - voices_.data()); }

  std::array<Voice, SoundCard::kChannels> voices_;
  VoiceId lastId_ = 0;
  std::unique_ptr<SoundCard> card_;
};

}  // namespace ink
