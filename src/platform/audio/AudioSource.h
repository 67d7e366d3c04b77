#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace ink {

/// Plays one clip at a time for its node, and falls silent when it is disabled. `volume` and `pitch` may
/// change while it plays. Attributes: `clip`, `volume`, `pitch`, `loop`, `playOnEnable`.
class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  /// The speed of playback: 2 is an octave up and half as long.
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;

  /// Starts `clip` from its beginning and ends any fade. A source that is not enabled stays silent.
  void Play();
  /// Plays another clip over this source's own, at `volume` times `volumeScale`. It always rings out.
  void PlayOneShot(const AudioClip& shot, float volumeScale = 1) const;
  void Stop();
  void Pause();
  void Resume();
  /// Fades to silence over `seconds` of unscaled time, then stops. `volume` is left as it is.
  void FadeOut(float seconds);
  /// `Play`, rising from silence over `seconds` of unscaled time.
  void FadeIn(float seconds);

  /// False while paused.
  bool IsPlaying() const;
  /// Seconds into the clip; 0 when stopped.
  float Position() const;

  void Load(TemplateReader& reader) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Start(float fade, float fadeSpeed);

  /// The mixer's number for what this source last started.
  std::uint64_t voice_ = 0;
  /// The share of `volume` that a fade lets through, and its change a second.
  float fade_ = 1;
  float fadeSpeed_ = 0;
};

}  // namespace ink
