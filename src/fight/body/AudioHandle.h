#pragma once

#include <span>
#include <vector>

#include "fight/data/SoundData.h"
#include "platform/scene/Component.h"

namespace ink {

class AudioSource;

/// A fighter's sounds, one source for each entry of its stat sheet. It reads the sound setting once, when
/// it is set up.
class AudioHandle : public Component {
 public:
  void InitAudio(std::span<const SoundData> _soundList);
  /// Changes to another member's sounds. Does nothing before `InitAudio`.
  void LoadAudio(std::span<const SoundData> _soundList);

  /// These act on the first sound of that name. False when there is none, or the bank is muted.
  bool PlaySound(SoundIndex _index);
  void StopSound(SoundIndex _index);
  void StopSoundSmooth(SoundIndex _index);
  /// These act on every sound.
  void PauseSound();
  void ResumeSound();

 private:
  struct Sound {
    SoundIndex soundIndex = SoundIndex::None;
    Handle<AudioSource> source;
  };

  AudioSource* Find(SoundIndex index) const;

  std::vector<Sound> sounds;
  bool isMute = false;
  bool isInit = false;
};

}  // namespace ink
