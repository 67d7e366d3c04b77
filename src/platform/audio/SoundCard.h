#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace ink {

/// The sound hardware: a fixed row of channels, each playing one clip. A clip is read at its first start
/// and kept until room is needed; the one that was started longest ago goes first.
class SoundCard {
 public:
  static constexpr size_t kChannels = 48;
  /// Exceeded only while more than this is sounding at once.
  static constexpr size_t kBudgetBytes = 24 << 20;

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

  size_t LoadedBytes() const { return loadedBytes_; }
  bool IsLoaded(const AudioClip& clip) const { return buffers_.contains(clip.Name()); }

 private:
  struct Buffer {
    unsigned id = 0;
    size_t bytes = 0;
    std::uint64_t lastStart = 0;
  };

  Buffer& BufferOf(const AudioClip& clip);
  void MakeRoom(size_t bytes);
  /// Takes the buffer off the channels that have finished with it. False while one is playing it, or paused.
  bool Detach(const Buffer& buffer);

  std::array<unsigned, kChannels> sources_{};
  std::map<std::string, Buffer> buffers_;
  size_t loadedBytes_ = 0;
  std::uint64_t starts_ = 0;
};

}  // namespace ink
