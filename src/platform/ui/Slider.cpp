/*
 * Fits a number to a range and draws it as a bar with an optional handle, and turns a finger's
 * position back into the number. Load, SetProgress and OnDrag all go through SetValue, so limits,
 * rounding and the change event apply to each.
 */
#include "platform/ui/Slider.h"

#include "platform/render/Sprite.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(Slider);
INK_COMPONENT(ProgressBar);

void Slider::SetValue(float value, bool notify) {
  if (std::isnan(value)) value = minValue;
  if (wholeNumbers) value = std::round(value);
  // The limits come after rounding, so a fractional limit wins over a whole number. With maxValue
  // below minValue the result is minValue, where std::clamp would be undefined.
  value = std::max(std::min(value, maxValue), minValue);
  if (value == value_) return;
  value_ = value;
  if (notify) onValueChanged.Raise(value);
}

void Slider::SetProgress(float value, float total) {
  minValue = 0;
  maxValue = total;
  SetValue(value);
}

float Slider::Fraction() const {
  return maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
}

void Slider::Load(TemplateReader& reader) {
  Widget::Load(reader);
  reader.Read("minValue", minValue);
  reader.Read("maxValue", maxValue);
  reader.Read("wholeNumbers", wholeNumbers);
  Sprites::Read(reader, "fillSprite", fillSprite);
  reader.Read("fillColor", fillColor);
  Sprites::Read(reader, "handleSprite", handleSprite);
  reader.Read("inset", inset);
  // Last, because the limits and wholeNumbers must be in place before the value is fitted to them.
  SetValue(reader.Get("value", minValue));
}

void Slider::Draw(Painter& painter) {
  Image::Draw(painter);
  const Rect track = Track();
  const float end = Lerp(track.min.x, track.max.x, Fraction());
  if (end > track.min.x) {
    if (fillSprite) {
      painter.DrawBar(*fillSprite, track, FillOrigin::Left, Fraction(), fillColor, borderScale);
    } else {
      painter.RoundedRect({track.min, {end, track.max.y}}, std::max(radius - inset, 0.0f), fillColor);
    }
  }
  if (handleSprite) {
    painter.DrawSprite(*handleSprite, Rect::FromCenter({end, track.Center().y}, handleSprite->size));
  }
}

void Slider::OnDrag(const Pointer& pointer) {
  const Rect track = Track();
  // With a range of 0 to 10, a finger halfway along the track gives 5; one beyond an end gives
  // that limit.
  SetValue(Lerp(minValue, maxValue, (LocalPoint(pointer).x - track.min.x) / track.Width()));
}

}  // namespace ink
