#pragma once

#include "platform/ui/Widget.h"

namespace ink {

/// The on-screen pad of `TouchControls`; W, A, S, D and the arrows stand in for it. The widget is the area
/// that takes the finger. Below it are the node "base" and, inside that, the node "knob".
///
///     <TouchPad size="420 380" reach="70">
///       <Image id="base" sprite="..."> <Image id="knob" sprite="..."/> </Image>
///     </TouchPad>
///
/// Attributes: the fields below, and those of `Widget`.
class TouchPad : public Widget {
 public:
  /// How far the knob travels.
  float reach = 70;
  /// The share of `reach` within which a resting thumb means nothing.
  float deadZone = 0.15f;
  /// Whether the base comes to a finger that lands beside it.
  bool floating = true;

  bool KeepsDrag() const override { return true; }
  void Load(TemplateReader& reader) override;

 private:
  void OnPress(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnLetGo() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void SampleKeys() const;
  Vec2 FromBase(const Pointer& pointer) const;

  Handle<Node> base_;
  Handle<Node> knob_;
  Vec2 home_{0};
};

}  // namespace ink
