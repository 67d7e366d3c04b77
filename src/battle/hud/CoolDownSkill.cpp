/*
 * Counts a wait down and shows what is left as a shrinking fill and a number. Active starts or
 * stops it, and OnUpdate takes time off until it stops itself through Active(0, false).
 */
#include "battle/hud/CoolDownSkill.h"

#include <fmt/core.h>

#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace ink {

INK_COMPONENT(CoolDownSkill);

void CoolDownSkill::Load(TemplateReader& reader) {
  reader.Bind("imgCoolDown", imgCoolDown);
  reader.Bind("txtCoolDown", txtCoolDown);
}

void CoolDownSkill::Active(float time, bool enable) {
  _enable = enable;
  _coolDown = _time = time;
  SetActive(enable);
  // ShowRemainder divides by _time, so a stop, which sets it to 0, must skip it. A start needs a
  // time above 0.
  if (enable) ShowRemainder();
}

void CoolDownSkill::OnUpdate(float deltaTime) {
  if (!_enable) return;
  _coolDown -= deltaTime;
  _coolDown > Time::kTolerance ? ShowRemainder() : Active(0, false);
}

void CoolDownSkill::ShowRemainder() const {
  // With 2 of 8 seconds left the fill is 0.25 and the text "2.0".
  imgCoolDown->fillAmount = _coolDown / _time;
  txtCoolDown->SetText(fmt::format("{:.1f}", _coolDown));
}

}  // namespace ink
