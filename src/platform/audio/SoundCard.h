#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace ink {

/// The sound hardware: a fixed row of channels, each playing one clip.
class SoundCard {
 public:
  static constexpr size_t kChannels = 48;

  /// Empty when the machine has none.
  static std::unique_ptr<SoundCard> Open();

  /// Takes over the audio context that is current.
  SoundCard();
  SoundCard(const SoundCard&) = delete;
  SoundCard& operator=(const SoundCard&) = delete;
  ~SoundCard();

  void Start(size_t channel, const AudioClip& clip, bool loop);
  void Tune(size_t channel, float volume, float pitch);
  void SetPaused(size_t channel, bool paused);
  void Stop(size_t channel);

 private:
  unsigned BufferOf(const AudioClip& clip);

  std::array<unsigned, kChannels> sources_{};
  std::map<std::string, unsigned> buffers_;
};

}  // namespace ink
