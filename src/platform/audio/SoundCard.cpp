#include "platform/audio/SoundCard.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <vector>

#include "platform/audio/WavFile.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

ALint Query(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

std::unique_ptr<SoundCard> SoundCard::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  if (ALCcontext* context = alcCreateContext(device, nullptr)) {
    alcMakeContextCurrent(context);
    return std::make_unique<SoundCard>();
  }
  alcCloseDevice(device);
  return nullptr;
}

SoundCard::SoundCard() { alGenSources(kChannels, sources_.data()); }

SoundCard::~SoundCard() {
  alDeleteSources(kChannels, sources_.data());
  for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  ALCcontext* context = alcGetCurrentContext();
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void SoundCard::Start(size_t channel, const AudioClip& clip, bool loop) {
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
  const ALint state = Query(sources_[channel], AL_SOURCE_STATE);
  if (paused) alSourcePause(sources_[channel]);
  // Playing a source that has just run out would start it over.
  if (!paused && state == AL_PAUSED) alSourcePlay(sources_[channel]);
}

void SoundCard::Stop(size_t channel) { alSourceStop(sources_[channel]); }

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

}  // namespace ink
