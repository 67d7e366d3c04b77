#pragma once

#include <string_view>

#include "platform/base/Enum.h"
#include "platform/scene/Component.h"

namespace ink {

/// Where the children gather when the group has room to spare.
INK_ENUM(LayoutAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Written "all", "horizontal vertical" or "left top right bottom".
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

bool FromText(std::string_view text, Insets& value);

/// Places its node's active children, at the end of every frame in which it is enabled. A side that the
/// template leaves at zero fits the content. A `Text` child with a side of zero counts as large as its
/// letters. Attributes: `spacing`, `padding`, `align`, `useScale`.
class LayoutGroup : public Component {
 public:
  Vec2 spacing{0};
  Insets padding;
  LayoutAlign align = LayoutAlign::Center;
  bool fitWidth = false;
  bool fitHeight = false;
  /// Whether a scaled child takes its scaled room. Off, a child that pulses leaves its neighbours alone.
  bool useScale = false;

  /// Places the children now, for code that needs their positions before the frame ends.
  void Rebuild();

  void Load(TemplateReader& reader) override;

 protected:
  /// The room that the children need together.
  virtual Vec2 Measure() const = 0;
  virtual void Arrange(const Rect& block) const = 0;

  static bool TakesPart(const Node& child);
  /// A child's box, about its origin.
  Rect BoxOf(const Node& child) const;
  /// Moves a child to where `alignment` (fractions of the spare room) puts it in `slot`.
  void Place(Node& child, const Rect& slot, Vec2 alignment) const;
  Vec2 Alignment() const;

 private:
  void LateUpdate() override;
};

/// Children one after another along an axis.
class LinearLayout : public LayoutGroup {
 protected:
  explicit LinearLayout(int axis) : axis_(axis) {}

 private:
  Vec2 Measure() const override;
  void Arrange(const Rect& block) const override;

  int axis_;
};

/// From left to right.
class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

/// Children in the middle of equal cells: row by row with `columns`, or column by column with `rows`.
/// Attributes: `cell`, `columns` or `rows`.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cell{100};
  int columns = 1;
  int rows = 0;

  void Load(TemplateReader& reader) override;

 private:
  Vec2 Measure() const override;
  void Arrange(const Rect& block) const override;
};

/// Keeps its node out of its parent's layout.
class IgnoreLayout : public Component {};

}  // namespace ink
