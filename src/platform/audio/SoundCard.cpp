#include "platform/audio/SoundCard.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/audio/WavFile.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

/// A stream keeps this many pieces queued, about a second of sound at pitch 1.
constexpr int kStreamPieces = 4;
constexpr size_t kPieceFrames = Wav::kSampleRate / 4;
/// Often enough to keep a queue filled even at several times the normal pitch.
constexpr auto kRefillEvery = std::chrono::milliseconds(20);

/// False once the device has gone, as when it is unplugged: every source then stops, and stays stopped.
bool IsConnected() {
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(alcGetContextsDevice(alcGetCurrentContext()), ALC_CONNECTED, 1, &connected);
  return connected != ALC_FALSE;
}

ALint Query(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

std::unique_ptr<SoundCard> SoundCard::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  // The game sends nothing to effects, and each send costs every voice of the context its own state. The
  // blows of a busy fight add up past full scale, so the limiter, which takes the mix down for a moment
  // instead of letting it clip, is asked for rather than left to the library's default.
  const std::array<ALCint, 5> attributes{ALC_MAX_AUXILIARY_SENDS, 0, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
    alcMakeContextCurrent(context);
    return std::make_unique<SoundCard>();
  }
  alcCloseDevice(device);
  return nullptr;
}

struct SoundCard::Stream {
  Wav::Stream file;
  bool loop = false;
  bool paused = false;
  /// Everything there was to read is queued.
  bool ended = false;
  std::array<ALuint, kStreamPieces> buffers{};
};

SoundCard::SoundCard() : piece_(kPieceFrames * Wav::kChannels) {
  alGenSources(kChannels, sources_.data());
  refiller_ = std::jthread([this](std::stop_token stop) { RefillUntil(stop); });
}

SoundCard::~SoundCard() {
  refiller_.request_stop();
  refiller_.join();
  for (size_t channel = 0; channel < kChannels; ++channel) EndStream(channel);
  alDeleteSources(kChannels, sources_.data());
  for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  ALCcontext* context = alcGetCurrentContext();
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void SoundCard::Start(size_t channel, const AudioClip& clip, bool loop) {
  const std::scoped_lock lock(mutex_);
  EndStream(channel);
  if (clip.Length() > kStreamedSeconds) return StartStream(channel, clip, loop);
  const ALuint source = sources_[channel];
  Buffer& buffer = BufferOf(clip);
  buffer.lastStart = ++starts_;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.id));
  alSourcei(source, AL_LOOPING, loop);
  alSourcePlay(source);
}

void SoundCard::Tune(size_t channel, float volume, float pitch) {
  alSourcef(sources_[channel], AL_GAIN, volume);
  alSourcef(sources_[channel], AL_PITCH, pitch);
}

void SoundCard::SetPaused(size_t channel, bool paused) {
  const std::scoped_lock lock(mutex_);
  if (streams_[channel]) streams_[channel]->paused = paused;
  const ALint state = Query(sources_[channel], AL_SOURCE_STATE);
  if (paused) alSourcePause(sources_[channel]);
  // Playing a source that has just run out would start it over.
  if (!paused && state == AL_PAUSED) alSourcePlay(sources_[channel]);
}

void SoundCard::Stop(size_t channel) {
  const std::scoped_lock lock(mutex_);
  alSourceStop(sources_[channel]);
  EndStream(channel);
}

size_t SoundCard::LoadedBytes() const {
  const std::scoped_lock lock(mutex_);
  return loadedBytes_;
}

bool SoundCard::IsLoaded(const AudioClip& clip) const {
  const std::scoped_lock lock(mutex_);
  return buffers_.contains(clip.Name());
}

size_t SoundCard::DryRuns() const {
  const std::scoped_lock lock(mutex_);
  return dryRuns_;
}

bool SoundCard::IsStreaming(size_t channel) const {
  const std::scoped_lock lock(mutex_);
  return streams_[channel] != nullptr;
}

void SoundCard::WatchStreams(std::function<void(size_t, std::span<const std::int16_t>)> watcher) {
  const std::scoped_lock lock(mutex_);
  watcher_ = std::move(watcher);
}

SoundCard::Buffer& SoundCard::BufferOf(const AudioClip& clip) {
  if (const auto found = buffers_.find(clip.Name()); found != buffers_.end()) return found->second;

  const std::vector<std::int16_t> samples = Wav::Read(clip.File());
  if (samples.empty()) Log::Error("[SoundCard] Cannot read {}", clip.File().string());
  Buffer buffer{.bytes = std::span(samples).size_bytes()};
  MakeRoom(buffer.bytes);
  alGenBuffers(1, &buffer.id);
  alBufferData(buffer.id, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(buffer.bytes),
               Wav::kSampleRate);
  loadedBytes_ += buffer.bytes;
  return buffers_[clip.Name()] = buffer;
}

void SoundCard::MakeRoom(size_t bytes) {
  const auto fits = [&] { return loadedBytes_ + bytes <= kBudgetBytes; };
  if (fits()) return;

  std::vector<decltype(buffers_)::iterator> byAge;
  for (auto entry = buffers_.begin(); entry != buffers_.end(); ++entry) byAge.push_back(entry);
  std::ranges::sort(byAge, {}, [](const auto& entry) { return entry->second.lastStart; });
  for (const auto& entry : byAge) {
    if (fits()) return;
    const Buffer& buffer = entry->second;
    if (!Detach(buffer)) continue;
    alDeleteBuffers(1, &buffer.id);
    loadedBytes_ -= buffer.bytes;
    buffers_.erase(entry);
  }
}

bool SoundCard::Detach(const Buffer& buffer) {
  for (const ALuint source : sources_) {
    if (Query(source, AL_BUFFER) != static_cast<ALint>(buffer.id)) continue;
    const ALint state = Query(source, AL_SOURCE_STATE);
    if (state == AL_PLAYING || state == AL_PAUSED) return false;
    alSourcei(source, AL_BUFFER, AL_NONE);
  }
  return true;
}

void SoundCard::StartStream(size_t channel, const AudioClip& clip, bool loop) {
  auto stream = std::make_unique<Stream>(Stream{.file = Wav::Stream(clip.File()), .loop = loop});
  if (!stream->file) return Log::Error("[SoundCard] Cannot read {}", clip.File().string());
  const ALuint source = sources_[channel];
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, AL_NONE);
  alSourcei(source, AL_LOOPING, AL_FALSE);
  alGenBuffers(kStreamPieces, stream->buffers.data());
  for (const ALuint buffer : stream->buffers) {
    if (!QueueNext(channel, *stream, buffer)) break;
  }
  alSourcePlay(source);
  streams_[channel] = std::move(stream);
  streamStarted_.notify_one();
}

bool SoundCard::QueueNext(size_t channel, Stream& stream, unsigned buffer) {
  const size_t read = stream.ended ? 0 : stream.file.Read(piece_, stream.loop);
  if (read == 0) {
    stream.ended = true;
    return false;
  }
  const std::span samples(piece_.data(), read);
  alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
               Wav::kSampleRate);
  alSourceQueueBuffers(sources_[channel], 1, &buffer);
  if (watcher_) watcher_(channel, samples);
  return true;
}

void SoundCard::Refill(size_t channel) {
  const ALuint source = sources_[channel];
  Stream& stream = *streams_[channel];
  // A stopped source counts every piece it holds as played. So the state is asked first, and one that ran
  // dry while paused is left as it is until it resumes.
  const ALint state = Query(source, AL_SOURCE_STATE);
  if (state == AL_STOPPED && stream.paused) return;
  // On a device that has gone it would be read through at the pace of the refills, stopped again each time.
  if (state == AL_STOPPED && !IsConnected()) return EndStream(channel);
  for (ALint played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    QueueNext(channel, stream, buffer);
  }
  if (state != AL_STOPPED) return;
  if (Query(source, AL_BUFFERS_QUEUED) == 0) return EndStream(channel);
  // It ran dry before the refill came, and goes on from where it was, with nothing skipped.
  ++dryRuns_;
  alSourcePlay(source);
}

void SoundCard::EndStream(size_t channel) {
  if (!streams_[channel]) return;
  const ALuint source = sources_[channel];
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, AL_NONE);
  alDeleteBuffers(kStreamPieces, streams_[channel]->buffers.data());
  streams_[channel].reset();
}

void SoundCard::RefillUntil(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  const auto streaming = [&] {
    return std::ranges::any_of(streams_, [](const auto& s) { return s != nullptr; });
  };
  while (!stop.stop_requested()) {
    for (size_t channel = 0; channel < kChannels; ++channel) {
      if (streams_[channel]) Refill(channel);
    }
    if (streaming()) {
      streamStarted_.wait_for(lock, stop, kRefillEvery, [] { return false; });
    } else {
      streamStarted_.wait(lock, stop, streaming);
    }
  }
}

}  // namespace ink
