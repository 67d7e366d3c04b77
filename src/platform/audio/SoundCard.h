#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ink {

/// The sound hardware: a fixed row of channels, each playing one clip. A short clip is read at its first
/// start and kept until room is needed; the one that was started longest ago goes first. A long one, such
/// as a tune, is never held whole: a thread of the card's own reads it from its file a little ahead of
/// where it plays, and a loop reads on past its end into its start, so it goes round without a seam.
class SoundCard {
 public:
  static constexpr size_t kChannels = 48;
  /// Exceeded only while more than this is sounding at once.
  static constexpr size_t kBudgetBytes = 12 << 20;
  /// Clips longer than this are streamed.
  static constexpr float kStreamedSeconds = 8;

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

  size_t LoadedBytes() const;
  bool IsLoaded(const AudioClip& clip) const;
  /// Whether the channel streams a clip that has not yet run out.
  bool IsStreaming(size_t channel) const;
  /// How often a stream has run out of what was read ahead, and so fallen silent for a moment.
  size_t DryRuns() const;
  /// Sees every piece of a streamed clip as it is queued, on whichever thread queues it and with the card
  /// locked, so it must not call the card.
  void WatchStreams(std::function<void(size_t channel, std::span<const std::int16_t> samples)> watcher);

 private:
  struct Buffer {
    unsigned id = 0;
    size_t bytes = 0;
    std::uint64_t lastStart = 0;
  };
  struct Stream;

  Buffer& BufferOf(const AudioClip& clip);
  void MakeRoom(size_t bytes);
  /// Takes the buffer off the channels that have finished with it. False while one is playing it, or paused.
  bool Detach(const Buffer& buffer);

  void StartStream(size_t channel, const AudioClip& clip, bool loop);
  /// Reads the stream's next piece into `buffer` and queues it. False, and nothing queued, at its end.
  bool QueueNext(size_t channel, Stream& stream, unsigned buffer);
  /// Refills what the channel has played, and starts it again if it ran dry.
  void Refill(size_t channel);
  void EndStream(size_t channel);
  void RefillUntil(std::stop_token stop);

  std::array<unsigned, kChannels> sources_{};
  std::map<std::string, Buffer> buffers_;
  size_t loadedBytes_ = 0;
  std::uint64_t starts_ = 0;

  /// Held by every call, and by the thread while it refills.
  mutable std::mutex mutex_;
  std::condition_variable_any streamStarted_;
  std::array<std::unique_ptr<Stream>, kChannels> streams_;
  std::vector<std::int16_t> piece_;
  size_t dryRuns_ = 0;
  std::function<void(size_t, std::span<const std::int16_t>)> watcher_;
  std::jthread refiller_;
};

}  // namespace ink
