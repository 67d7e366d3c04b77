/*
 * Turns the frame's pointer events into calls on widgets. A press finds the frontmost image, picks
 * a widget to hold the finger and records both; later events look that record up by finger. A move
 * may hand the finger to a scroll view, and a lift or cancel ends the record.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/base/Global.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/render/Screen.h"
#include "platform/ui/ScrollView.h"

namespace ink {
namespace {

/// In canvas units: how far a finger goes before it drags, and how far beside a button it may still lift.
constexpr float kDragThreshold = 14;
constexpr float kReleaseSlop = 20;

/// The nearest usable scroll view on or above `node` that `accepts`.
template <class Test>
ScrollView* ScrollerAround(const Node* node, Test accepts) {
  for (; node; node = node->Parent()) {
    ScrollView* view = node->Get<ScrollView>();
    if (view && view->IsUsable() && accepts(*view)) return view;
  }
  return nullptr;
}

}  // namespace

void PointerRouter::BeginFrame() {
  Input::BeginFrame();
  PointerRouter& router = Global<PointerRouter>();
  for (const Touch& touch : router.touches_) {
    // Done before delivery, so that a widget that has become unusable is cancelled ahead of this
    // frame's moves and lifts.
    if (touch.holder && !touch.holder->IsUsable()) touch.holder->Cancel(touch.finger);
  }
  for (const PointerEvent& event : Input::PointerEvents()) Guarded("Touch", [&] { router.Deliver(event); });
  TouchControls::BeginFrame();
}

void PointerRouter::Deliver(const PointerEvent& event) {
  using Kind = PointerEvent::Kind;
  const Pointer pointer{event.finger, Screen::PixelToCanvas(event.pixel)};
  if (event.kind == Kind::Wheel) return TurnWheel(pointer.position, event.wheel);
  if (event.kind == Kind::Down) return Land(pointer);

  const auto found = std::ranges::find(touches_, event.finger, &Touch::finger);
  // A finger that landed on no image has no record, and the rest of its events are ignored.
  if (found == touches_.end()) return;
  if (event.kind == Kind::Move) return Move(*found, pointer);

  // Copied and erased first, so the record is gone whatever the widget's handler does.
  const Touch touch = *found;
  touches_.erase(found);
  if (!touch.holder) return;
  if (event.kind == Kind::Up) return Lift(touch, pointer);
  touch.holder->Cancel(touch.finger);
}

void PointerRouter::Land(const Pointer& pointer) {
  hits_.Refresh();
  Image* hit = hits_.At(pointer.position);
  if (!hit) return;

  // A fast-moving scroll view takes the press before the button on it, so the touch stops the
  // content instead of tapping.
  Widget* widget = ScrollerAround(&hit->GetNode(), [](const ScrollView& view) { return view.IsRushing(); });
  if (!widget) widget = dynamic_cast<Widget*>(hit);
  if (widget && !widget->IsUsable()) widget = nullptr;
  // Recorded even without a widget: a drag that starts on an unusable button can still scroll the
  // view around it.
  touches_.push_back(
      {pointer.finger, pointer.position, hit->GetNode(), widget, widget && widget->KeepsDrag()});
  if (widget) widget->Press(pointer);
}

void PointerRouter::Move(Touch& touch, const Pointer& pointer) {
  const Vec2 travel = pointer.position - touch.start;
  if (!touch.settled && glm::length(travel) > kDragThreshold) {
    Widget* scroller =
        ScrollerAround(touch.origin, [&](const ScrollView& view) { return view.Follows(travel); });
    // Stays open while no view follows the travel: (20, 5) does not suit a vertical view, but (20,
    // 30) later does.
    touch.settled = scroller != nullptr;
    if (scroller && scroller != touch.holder) {
      if (touch.holder) touch.holder->Cancel(touch.finger);
      touch.holder = scroller;
      // From where the threshold was crossed, so that the content does not start with a jump.
      scroller->Press({touch.finger, touch.start + Normalized(travel) * kDragThreshold});
    }
  }
  // A view that has just taken over is dragged in the same event: after 30 units of travel, its
  // content moves by the 16 past the threshold.
  if (touch.holder) touch.holder->Drag(pointer);
}

// What has opened over the widget since it was pressed takes its tap away.
void PointerRouter::Lift(const Touch& touch, const Pointer& pointer) {
  Widget& widget = *touch.holder;
  hits_.Refresh();
  widget.Release(pointer,
                 widget.Contains(pointer.position, kReleaseSlop) && !hits_.Covers(widget, touch.start));
}

void PointerRouter::TurnWheel(Vec2 point, float notches) {
  hits_.Refresh();
  const Image* hit = hits_.At(point);
  if (!hit) return;
  if (ScrollView* view = ScrollerAround(&hit->GetNode(), [](const ScrollView&) { return true; })) {
    view->TurnWheel(notches);
  }
}

}  // namespace ink
