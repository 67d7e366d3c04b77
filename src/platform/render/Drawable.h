#pragma once

#include "platform/base/Color.h"
#include "platform/base/Enum.h"
#include "platform/scene/Component.h"

namespace ink {

class Painter;

/// From back to front. Stages lie on BG, fighters on Default, and canvases on UI unless told otherwise.
INK_ENUM(SortingLayer, BG, Default, Effects, Foreground, UI);

/// A component with a place in the drawing order: by layer, then by order, then as it stands in the
/// tree. Attributes: `sortingLayer`, `sortingOrder`.
class Sorted : public Component {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

  void Load(TemplateReader& reader) override;
};

/// A component that draws while it is enabled and its node is active. In the world it is sorted by its
/// layer and order; under a `Canvas` or `SortingGroup` those are ignored and it is drawn in tree order,
/// a parent before its children. A subclass that overrides `Load` calls this one's too.
class Drawable : public Sorted {
 public:
  /// The painter is in the node's local space and carries the opacity of the node and its ancestors.
  /// Whatever state this leaves in it is undone. It must not change the tree.
  virtual void Draw(Painter& painter) = 0;
};

/// Draws its node and everything below it as one piece, in tree order, at the group's place in the
/// drawing order. A group inside another is taken out of it and sorted by itself.
class SortingGroup : public Sorted {};

/// Clips its node and everything below it, inside a canvas or group, to the node's rectangle.
class ClipRect : public Component {};

/// While enabled, its node and everything below it are drawn without their hue.
class GreyGroup : public Component {};

/// Multiplies the colour of its node and of everything below it. Attribute: `color`.
class TintGroup : public Component {
 public:
  Color color;

  void Load(TemplateReader& reader) override;
};

}  // namespace ink
