#pragma once

#include "platform/base/Math.h"

namespace ink {

class Node;

/// Shrinks a node while it is pressed and eases it back afterwards. It works on top of whatever scale
/// others give the node meanwhile, so a pulsing or a selected button keeps its own size.
class PressFeedback {
 public:
  float pressedScale = 0.93f;

  void Step(Node& node, bool pressed);
  void Reset(Node& node);

  /// From 0 at rest to 1 when fully pressed.
  float Depth() const { return depth_; }
  /// Makes a tap that began and ended within one frame visible.
  void Kick() { kicked_ = true; }

 private:
  void Apply(Node& node, float depth);

  float depth_ = 0;
  bool kicked_ = false;
  Vec2 restScale_{1};
  Vec2 writtenScale_{1};
};

}  // namespace ink
