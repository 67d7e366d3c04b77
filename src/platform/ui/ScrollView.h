#pragma once

#include "platform/ui/ScrollMotion.h"
#include "platform/ui/Widget.h"

namespace ink {

INK_ENUM(ScrollAxis, Horizontal, Vertical);

/// A clipped window onto its first child, the content, which a finger or the wheel moves along one axis.
/// A layout group as content grows with its children. Offsets count from the top or the left.
///
///     <ScrollView size="800 400"> <VerticalLayout id="list" spacing="8"/> </ScrollView>
///
/// Attributes: `axis`, `clip`, `bar` (the position mark's colour), and those of `Widget`.
class ScrollView : public Widget {
 public:
  ScrollAxis axis = ScrollAxis::Vertical;
  Color bar{1, 1, 1, 0.35f};

  ScrollView() { greyWhenLocked = false; }

  Node& Content() const { return *content_; }
  float Offset() const { return motion_.Offset(); }
  /// From 0 at the top or left to 1 at the far end.
  float Progress() const;
  void SetOffset(float offset, bool animated = false);
  void SetProgress(float progress, bool animated = false);
  /// Brings a node of the content as near to the middle as the ends allow.
  void Reveal(const Node& item, bool animated = false);

  /// True while held, coasting or gliding.
  bool IsMoving() const { return motion_.IsMoving(); }
  /// Fast enough that a touch is meant to stop it, not to press what passes by.
  bool IsRushing() const;
  /// Whether a drag of this direction, in canvas units, is one for this view.
  bool Follows(Vec2 travel) const;
  virtual void TurnWheel(float notches);

  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 protected:
  /// Along the axis, from the content's origin: what lies at the window's start at offset 0, and the range.
  struct Extent {
    float start = 0;
    float range = 0;
  };

  virtual Extent Measure();
  /// Called each frame, once the content has moved.
  virtual void OnScrolled() {}
  void OnPress(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnLetGo() override { motion_.Release(); }

  /// The part of a vector that runs with the offset: rightwards or downwards.
  float Along(Vec2 v) const { return axis == ScrollAxis::Horizontal ? v.x : -v.y; }
  Vec2 Forward() const { return axis == ScrollAxis::Horizontal ? Vec2(1, 0) : Vec2(0, -1); }
  float Length(const Rect& rect) const { return std::abs(Along(rect.Size())); }
  float Start(const Rect& rect) const { return Along({rect.min.x, rect.max.y}); }
  float WindowLength() const { return Length(GetNode().LocalRect()); }

  /// Stretches the content over the window, across the axis.
  void SpanWindow();
  /// Lays the content out and takes its size.
  void Remeasure();
  /// The offset that puts the middle of `item` in the middle of the window.
  float OffsetOf(const Node& item) const;
  /// Where the middle of `item` lies along the axis, from the content's origin.
  float MiddleOf(const Node& item) const;
  ScrollMotion& Motion() { return motion_; }

 private:
  void LateUpdate() override;
  void MoveContent();

  Handle<Node> content_;
  ScrollMotion motion_;
  Extent extent_;
  float grabbedAt_ = 0;
};

}  // namespace ink
