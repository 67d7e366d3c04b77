#pragma once

#include "platform/ui/Widget.h"

namespace ink {

/// A value between `minValue` and `maxValue`, shown as a bar over the widget's own sprite and set by a
/// finger. Attributes: `value`, the fields below, and those of `Widget`.
///
///     <Slider sprite="ui/bar_back" fillSprite="ui/bar_fill" fillColor="cyan" handleSprite="ui/dot"/>
class Slider : public Widget {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  const Sprite* fillSprite = nullptr;
  Color fillColor;
  const Sprite* handleSprite = nullptr;
  /// Between the widget's edge and the bar.
  float inset = 4;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  /// Clamps to the range. Only a change is announced.
  void SetValue(float value, bool notify = true);
  /// Shows `value` out of `total`.
  void SetProgress(float value, float total);
  /// From 0 to 1; 0 when the range is empty.
  float Fraction() const;

  bool KeepsDrag() const override { return true; }
  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 private:
  void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
  void OnDrag(const Pointer& pointer) override;
  Rect Track() const { return GetNode().LocalRect().Expanded(-inset); }

  float value_ = 0;
};

/// A slider that only code moves, and that touches pass through.
class ProgressBar : public Slider {
 public:
  ProgressBar() { blocks = false; }
};

}  // namespace ink
