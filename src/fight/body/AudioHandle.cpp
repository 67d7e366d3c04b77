/*
 * Keeps one child node with an audio source per sound entry, and finds sources by index to play,
 * stop or fade them. InitAudio has to run first, because it reads the sound setting and sets the
 * flag without which LoadAudio returns at once. If sound is off at that first call, no sources are
 * made, so lookups find nothing and the playback calls have no effect.
 */
#include "fight/body/AudioHandle.h"

#include <fmt/core.h>

#include "core/save/DataManager.h"
#include "platform/audio/AudioSource.h"

namespace ink {
namespace {

constexpr float kFadeSeconds = 0.4f;

}  // namespace

INK_COMPONENT(AudioHandle);

void AudioHandle::InitAudio(std::span<const SoundData> _soundList) {
  isMute = !DataManager::I().isSoundOn;
  isInit = true;
  LoadAudio(_soundList);
}

void AudioHandle::LoadAudio(std::span<const SoundData> _soundList) {
  if (!isInit || isMute) return;
  // Sources are reused by position: a change from 5 sounds to 3 destroys the last two nodes, and
  // one from 3 to 5 creates two. Afterwards both lists have the same length, which the indexing
  // below relies on.
  for (; sounds.size() > _soundList.size(); sounds.pop_back()) sounds.back().source->GetNode().Destroy();
  while (sounds.size() < _soundList.size()) {
    Node& node = Node::Create(fmt::format("{}_sound_{}", GetNode().Name(), sounds.size()), &GetNode());
    sounds.push_back({SoundIndex::None, node.Add<AudioSource>()});
  }
  for (size_t i = 0; i < sounds.size(); ++i) {
    const SoundData& data = _soundList[i];
    sounds[i].soundIndex = data.soundIndex;
    AudioSource& source = *sounds[i].source;
    source.clip = data.clip;
    source.volume = data.volume;
    source.pitch = data.pitch;
    source.loop = data.isLoop;
  }
}

AudioSource* AudioHandle::Find(SoundIndex index) const {
  const auto sound = std::ranges::find(sounds, index, &Sound::soundIndex);
  return sound == sounds.end() ? nullptr : sound->source.Get();
}

bool AudioHandle::PlaySound(SoundIndex _index) {
  AudioSource* source = Find(_index);
  if (source) source->Play();
  return source != nullptr;
}

void AudioHandle::StopSound(SoundIndex _index) {
  if (AudioSource* source = Find(_index)) source->Stop();
}

void AudioHandle::StopSoundSmooth(SoundIndex _index) {
  if (AudioSource* source = Find(_index)) source->FadeOut(kFadeSeconds);
}

void AudioHandle::PauseSound() {
  for (const Sound& sound : sounds) sound.source->Pause();
}

void AudioHandle::ResumeSound() {
  for (const Sound& sound : sounds) sound.source->Resume();
}

}  // namespace ink
