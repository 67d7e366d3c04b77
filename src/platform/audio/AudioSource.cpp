/*
 * Drives one mixer voice on behalf of a node. `Play` and `FadeIn` both go through `Start`, which
 * ends the previous voice and notes the new one's number. While there is a number, `Update` moves
 * the fade along and hands volume and pitch to the mixer, until `Stop` sets the number back to 0.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Global.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(AudioSource);

void AudioSource::Play() { Start(1, 0); }

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) const {
  // The voice number is not kept, so neither `Stop` nor a fade of this source reaches the shot.
  Audio::PlayOneShot(shot, volume * volumeScale, pitch);
}

void AudioSource::Stop() {
  if (Mixer* mixer = ExistingGlobal<Mixer>()) mixer->Stop(voice_);
  voice_ = 0;
}

void AudioSource::Pause() { Global<Mixer>().SetPaused(voice_, true); }
void AudioSource::Resume() { Global<Mixer>().SetPaused(voice_, false); }

void AudioSource::FadeOut(float seconds) {
  // From a share of 0 the speed would come out as 0, and the fade would never end.
  if (seconds <= 0 || fade_ <= 0) return Stop();
  // Counts from the present share, so a fade-in can be turned around midway: from 0.5 over 2
  // seconds gives -0.25 a second.
  fadeSpeed_ = -fade_ / seconds;
}

void AudioSource::FadeIn(float seconds) { seconds > 0 ? Start(0, 1 / seconds) : Play(); }

bool AudioSource::IsPlaying() const { return Global<Mixer>().IsPlaying(voice_); }
float AudioSource::Position() const { return Global<Mixer>().Position(voice_); }

void AudioSource::Load(TemplateReader& reader) {
  reader.Read("clip", clip);
  reader.Read("volume", volume);
  reader.Read("pitch", pitch);
  reader.Read("loop", loop);
  reader.Read("playOnEnable", playOnEnable);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Update() {
  if (voice_ == 0) return;
  fade_ = Clamp01(fade_ + fadeSpeed_ * Time::UnscaledDelta());
  // A fade-in begins at 0 too, so only a falling fade may stop the voice.
  if (fade_ <= 0 && fadeSpeed_ < 0) return Stop();
  Global<Mixer>().Tune(voice_, volume * fade_, pitch);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Start(float fade, float fadeSpeed) {
  Stop();
  if (!IsRunning()) return;
  fade_ = fade;
  fadeSpeed_ = fadeSpeed;
  voice_ = Global<Mixer>().Start(clip, volume * fade_, pitch, loop);
}

}  // namespace ink
