/*
 * Flies one icon to its target, reports the landing and ends with a burst. OnRun starts the
 * flight, whose completion calls `done` and then Land, which destroys the node once the burst has
 * faded. The tweens are unscaled, so they ignore the game's time scale.
 */
#include "gui/dialogs/Fx_ClampItem.h"

#include "platform/scene/TemplateReader.h"
#include "platform/scene/Tween.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

constexpr float kSwell = 1.5f;
constexpr float kSwellSeconds = 0.3f;
constexpr float kBurstSeconds = 0.25f;

}  // namespace

INK_COMPONENT(Fx_ClampItem);

void Fx_ClampItem::Load(TemplateReader& reader) {
  reader.Bind("icon", icon);
  reader.Bind("particleDone", particleDone);
  reader.Bind("txtValue", txtValue);
  reader.Read("useScaleIcon", useScaleIcon);
}

void Fx_ClampItem::OnRun(Vec2 from, Vec2 to, float duration, float delay, Action done, int value) {
  GetNode().SetWorldPosition(from);
  txtValue->SetText(value > 1 ? "x" + std::to_string(value) : "");
  Tween::MoveWorld(GetNode(), to, duration)
      .SetDelay(delay)
      .SetEase(Ease::InBack)
      .Unscaled()
      .OnComplete([this, done] {
        done();
        Land();
      });
  if (!useScaleIcon) return;
  // The swelling starts at once, even while the flight is still delayed, and the shrinking fills
  // the time left until landing: a delay of 0.45 and a duration of 1 leave 1.15 seconds. Delay and
  // duration together must therefore exceed 0.3.
  Tween::Scale(*icon, Vec2(kSwell), kSwellSeconds)
      .Unscaled()
      .OnComplete(
          [this, rest = delay + duration - kSwellSeconds] { Tween::Scale(*icon, Vec2(1), rest).Unscaled(); });
}

void Fx_ClampItem::Land() {
  txtValue->SetText("");
  icon->SetActive(false);
  particleDone->SetActive(true);
  Tween::Scale(*particleDone, Vec2(2), kBurstSeconds).Unscaled();
  Tween::Fade(*particleDone, 0, kBurstSeconds).Unscaled().OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace ink
