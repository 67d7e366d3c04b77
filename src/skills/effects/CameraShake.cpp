#include "fight/arena/Arena.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

/// Shakes the camera `delay` seconds after its node appears: hard, or briefly with `short`.
class CameraShake : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.Read("delay", delay_);
    reader.Read("short", isShort_);
  }

 private:
  void OnEnable() override { StartRoutine(Shake()); }

  Routine Shake() const {
    co_await Seconds(delay_);
    if (Arena* arena = Arena::Existing())
      isShort_ ? arena->GetCamera().ShakeShort() : arena->GetCamera().ShakeNormal();
  }

  float delay_ = 0;
  bool isShort_ = false;
};

}  // namespace

INK_COMPONENT(CameraShake);

}  // namespace ink
