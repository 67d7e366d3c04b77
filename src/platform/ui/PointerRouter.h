#pragma once

#include <vector>

#include "platform/ui/HitTest.h"
#include "platform/ui/Widget.h"

namespace ink {

struct PointerEvent;

/// Takes each finger to the frontmost widget under it and keeps it there until it lifts, or until it has
/// travelled far enough for a scroll view around that widget to take it over.
class PointerRouter {
 public:
  /// For the engine: begins the frame's input, delivers its touches and samples the touch controls.
  static void BeginFrame();

 private:
  struct Touch {
    int finger = 0;
    Vec2 start{0};
    Handle<Node> origin;
    Handle<Widget> holder;
    bool settled = false;  ///< No scroll view will take it any more.
  };

  void Deliver(const PointerEvent& event);
  void Land(const Pointer& pointer);
  void Move(Touch& touch, const Pointer& pointer);
  void Lift(const Touch& touch, const Pointer& pointer);
  void TurnWheel(Vec2 point, float notches);

  HitTest hits_;
  std::vector<Touch> touches_;
};

}  // namespace ink
