/*
 * Keeps one child of the content selected and brings it to the middle. ScrollTo, JumpTo and the
 * wheel go through MoveTo, which scrolls and then records the choice in Select. During a drag the
 * selection follows the nearest item; on release the view heads for the item nearest to where it
 * would have come to rest. Measuring, wheel steps and the search for the nearest item pass over
 * inactive children.
 */
#include "platform/ui/SnapScroll.h"

#include <limits>
#include <utility>

#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(SnapScroll);

SnapScroll::SnapScroll() {
  axis = ScrollAxis::Horizontal;
  bar = Color::Clear();
}

Node* SnapScroll::CurrentItem() const {
  return index_ < Content().ChildCount() ? &Content().Child(index_) : nullptr;
}

void SnapScroll::ScrollTo(int index) { MoveTo(index, true); }
void SnapScroll::JumpTo(int index) { MoveTo(index, false); }

// A touchpad reports fractions of a notch, which add up to whole items.
void SnapScroll::TurnWheel(float notches) {
  if (IsPressed()) return;
  wheel_ += notches;
  // Truncation leaves a signed remainder: three turns of 0.4 make 1.2, which is one step now and
  // 0.2 kept.
  const int steps = static_cast<int>(wheel_);
  wheel_ -= static_cast<float>(steps);
  const int direction = steps > 0 ? -1 : 1;
  int target = index_;
  for (int i = index_ + direction, left = std::abs(steps); left > 0; i += direction) {
    if (i < 0 || i >= Content().ChildCount()) break;
    // An inactive item is passed over without using up a step.
    if (!Content().Child(i).ActiveSelf()) continue;
    target = i;
    --left;
  }
  if (target != index_) ScrollTo(target);
}

void SnapScroll::Load(TemplateReader& reader) {
  ScrollView::Load(reader);
  reader.Read("sideScale", sideScale);
}

ScrollView::Extent SnapScroll::Measure() {
  std::optional<float> first;
  float last = 0;
  for (const auto& item : Content().Children()) {
    if (!item->ActiveSelf()) continue;
    last = MiddleOf(*item);
    if (!first) first = last;
  }
  // Offset 0 centres the first active item and the full range centres the last: middles at 100,
  // 300 and 500 in a window 400 long give a start of -100 and a range of 400.
  return {first.value_or(0) - WindowLength() / 2, last - first.value_or(0)};
}

void SnapScroll::OnScrolled() {
  const bool justShown = std::exchange(justShown_, false);
  const Node* item = CurrentItem();
  // It opens on its item without flying there, and stays on it when the items or the window change.
  if (item && !Motion().IsHeld() && (justShown || !IsMoving())) SetOffset(OffsetOf(*item));
  if (sideScale != 1) ScaleItems();
}

void SnapScroll::OnDrag(const Pointer& pointer) {
  ScrollView::OnDrag(pointer);
  if (Motion().IsHeld()) Select(NearestTo(Offset()));
}

void SnapScroll::OnLetGo() {
  if (!Motion().IsHeld()) return;
  ScrollView::OnLetGo();
  ScrollTo(NearestTo(Motion().RestingOffset()));
}

void SnapScroll::MoveTo(int index, bool animated) {
  if (Content().ChildCount() == 0) return;
  index = std::clamp(index, 0, Content().ChildCount() - 1);
  // Comes before Select, so a listener to the change already finds an animated move begun.
  Reveal(Content().Child(index), animated);
  Select(index);
}

void SnapScroll::Select(int index) {
  if (std::exchange(index_, index) != index) onSelectionChanged.Raise(index);
}

int SnapScroll::NearestTo(float offset) const {
  // With no active item the selection stays as it is. Of two items equally near, the lower index
  // wins.
  int nearest = index_;
  float least = std::numeric_limits<float>::max();
  for (int i = 0; i < Content().ChildCount(); ++i) {
    const Node& item = Content().Child(i);
    const float distance = std::abs(OffsetOf(item) - offset);
    if (!item.ActiveSelf() || distance >= least) continue;
    least = distance;
    nearest = i;
  }
  return nearest;
}

void SnapScroll::ScaleItems() {
  for (const auto& item : Content().Children()) {
    // At least 1, so that an item without length does not divide by zero. With a sideScale of 0.8,
    // an item 200 long and 100 off the middle is scaled to 0.9.
    const float length = std::max(Length(item->LocalRect()), 1.0f);
    item->SetScale(Lerp(1.0f, sideScale, Clamp01(std::abs(OffsetOf(*item) - Offset()) / length)));
  }
}

}  // namespace ink
