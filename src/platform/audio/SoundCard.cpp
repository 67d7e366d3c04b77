#include "platform/audio/SoundCard.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/WavFile.h"
#include "platform/base/Log.h"

namespace ink {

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
  for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  ALCcontext* context = alcGetCurrentContext();
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void SoundCard::Start(size_t channel, const AudioClip& clip, bool loop) {
  const ALuint source = sources_[channel];
  alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  alSourcei(source, AL_LOOPING, loop);
  alSourcePlay(source);
}

void SoundCard::Tune(size_t channel, float volume, float pitch) {
  alSourcef(sources_[channel], AL_GAIN, volume);
  alSourcef(sources_[channel], AL_PITCH, pitch);
}

void SoundCard::SetPaused(size_t channel, bool paused) {
  ALint state = 0;
  alGetSourcei(sources_[channel], AL_SOURCE_STATE, &state);
  if (paused) alSourcePause(sources_[channel]);
  // Playing a source that has just run out would start it over.
  if (!paused && state == AL_PAUSED) alSourcePlay(sources_[channel]);
}

void SoundCard::Stop(size_t channel) { alSourceStop(sources_[channel]); }

unsigned SoundCard::BufferOf(const AudioClip& clip) {
  const auto [entry, isNew] = buffers_.try_emplace(clip.Name());
  if (isNew) {
    const std::vector<std::int16_t> samples = Wav::Read(clip.File());
    if (samples.empty()) Log::Error("[SoundCard] Cannot read {}", clip.File().string());
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), Wav::kSampleRate);
  }
  return entry->second;
}

}  // namespace ink
