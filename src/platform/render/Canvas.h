#pragma once

#include "platform/base/Math.h"
#include "platform/render/Drawable.h"

namespace ink {

class Node;

/// The root of a tree that is drawn on the screen, whatever the camera does. All canvases share one
/// space, `Screen::CanvasSize()` units large with its origin in the middle, so the world transform of a
/// node under a canvas is in canvas units. An outermost canvas keeps its node at that size; one inside
/// another only gives its subtree a place of its own in the drawing order.
///
/// It lies on the layer UI, or between the world's layers: `<Canvas sortingLayer="BG" sortingOrder="100">`.
class Canvas : public SortingGroup {
 public:
  Canvas() { sortingLayer = SortingLayer::UI; }

  /// The nearest canvas on or above `node`, or null in the world.
  static Canvas* Of(const Node& node);

  void OnEnable() override;
  void Update() override;

 private:
  void FitScreen();
};

}  // namespace ink
