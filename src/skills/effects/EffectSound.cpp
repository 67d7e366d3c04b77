#include "core/save/DataManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

/// The sound of an effect, played `delay` seconds after its node appears if the player has sound on. A single
/// sound rings out; a loop ends with the node, and holds its breath while the fight is paused.
class EffectSound : public AudioSource {
 public:
  void Load(TemplateReader& reader) override {
    AudioSource::Load(reader);
    reader.Read("delay", delay_);
  }

  void OnEnable() override {
    remaining_ = delay_;
    isDue_ = true;
    isHeld_ = false;
  }

  void Update() override {
    AudioSource::Update();
    const bool isPaused = Time::Delta() == 0;
    if (std::exchange(isHeld_, isPaused) != isPaused) isPaused ? Pause() : Resume();
    remaining_ -= Time::Delta();
    if (!isDue_ || isPaused || remaining_ > 0) return;
    isDue_ = false;
    if (DataManager::I().isSoundOn) loop ? Play() : PlayOneShot(clip);
  }

 private:
  float delay_ = 0;
  float remaining_ = 0;
  bool isDue_ = false;
  bool isHeld_ = false;
};

INK_COMPONENT(EffectSound);

}  // namespace ink
