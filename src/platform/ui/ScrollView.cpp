/*
 * Scrolls one content node along one axis of its window. `motion_` holds the offset and speed; the
 * code here gives it limits from the measured content and turns its offset into a position. A
 * frame remeasures, steps the motion, moves the content and then calls `OnScrolled`, in that
 * order, so that the hook sees the final offset.
 */
#include "platform/ui/ScrollView.h"

#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/LayoutGroup.h"

namespace ink {
namespace {

constexpr float kSlackShare = 0.3f;
constexpr float kRushSpeed = 250;
constexpr float kWheelStep = 110;
constexpr float kBarWidth = 5;
constexpr float kShortestBar = 32;

}  // namespace

INK_COMPONENT(ScrollView);

float ScrollView::Progress() const { return motion_.Range() > 0 ? Clamp01(Offset() / motion_.Range()) : 0; }

void ScrollView::SetOffset(float offset, bool animated) {
  Remeasure();
  if (animated) {
    motion_.GlideTo(offset);
  } else {
    motion_.JumpTo(offset);
  }
  MoveContent();
}

void ScrollView::SetProgress(float progress, bool animated) {
  Remeasure();
  // The range must be current before progress is turned into an offset.
  SetOffset(progress * motion_.Range(), animated);
}

void ScrollView::Reveal(const Node& item, bool animated) {
  Remeasure();
  SetOffset(OffsetOf(item), animated);
}

bool ScrollView::IsRushing() const { return !motion_.IsHeld() && motion_.Speed() > kRushSpeed; }

bool ScrollView::Follows(Vec2 travel) const {
  const bool sideways = std::abs(travel.x) > std::abs(travel.y);
  // A view whose content fits leaves the drag to one further out. Equal travel on both axes counts
  // as vertical.
  return motion_.Range() > 0 && sideways == (axis == ScrollAxis::Horizontal);
}

void ScrollView::TurnWheel(float notches) {
  // Counts from the glide's goal, not the present offset, so quick notches add up: two make 220
  // units even if the first has barely begun.
  if (!IsPressed()) motion_.GlideTo(motion_.Destination() - notches * kWheelStep);
}

void ScrollView::Load(TemplateReader& reader) {
  Widget::Load(reader);
  reader.Read("axis", axis);
  reader.Read("bar", bar);
  if (reader.Get("clip", true)) reader.Later([this] { GetNode().Add<ClipRect>(); });

  if (GetNode().ChildCount() == 0) reader.Fail("needs a child, the content that it scrolls");
  content_ = GetNode().Child(0);
  if (auto* layout = content_->Get<LayoutGroup>()) {
    const bool horizontal = axis == ScrollAxis::Horizontal;
    (horizontal ? layout->fitWidth : layout->fitHeight) = true;
    bool& fitsAcross = horizontal ? layout->fitHeight : layout->fitWidth;
    // Content anchored at the middle with no size across takes the window's width, or height,
    // instead of fitting its children.
    if (fitsAcross && content_->AnchorMin()[horizontal ? 1 : 0] == 0.5f) {
      fitsAcross = false;
      SpanWindow();
    }
  }
}

void ScrollView::SpanWindow() {
  const Vec2 across = glm::abs(Perpendicular(Forward())) / 2.0f;
  content_->SetAnchors(0.5f - across, 0.5f + across);
}

void ScrollView::Draw(Painter& painter) {
  Image::Draw(painter);
  if (bar.a == 0 || motion_.Range() <= 0) return;

  const float window = WindowLength();
  // The bar's share of the window is the window's share of the content: a window of 300 with a
  // range of 600 gives 100.
  const float length = std::max(window * window / (window + motion_.Range()), kShortestBar);
  const Rect lane = GetNode().LocalRect().Expanded(-kBarWidth);
  const Vec2 corner = axis == ScrollAxis::Horizontal ? lane.min : lane.max;
  const Vec2 from = corner + Forward() * (Length(lane) - length) * Progress();
  painter.Line(from, from + Forward() * length, kBarWidth, bar);
}

ScrollView::Extent ScrollView::Measure() {
  const Rect box = Affine::From(Vec2(0), 0, content_->Scale()).Bounds(content_->LocalRect());
  return {Start(box), Length(box) - WindowLength()};
}

void ScrollView::OnPress(const Pointer& pointer) {
  grabbedAt_ = Along(LocalPoint(pointer));
  // Without a grab the motion ignores the drags that follow, so content that fits stays still.
  if (motion_.Range() > 0) motion_.Grab();
}

void ScrollView::OnDrag(const Pointer& pointer) { motion_.Drag(grabbedAt_ - Along(LocalPoint(pointer))); }

void ScrollView::Remeasure() {
  auto* layout = content_->Get<LayoutGroup>();
  // The layout's own update may come later in the frame, and the extent needs its size now.
  if (layout && layout->Enabled()) layout->Rebuild();
  extent_ = Measure();
  motion_.SetLimits(extent_.range, WindowLength() * kSlackShare);
}

float ScrollView::OffsetOf(const Node& item) const {
  return MiddleOf(item) - extent_.start - WindowLength() / 2;
}

// Summed from local transforms, so that it holds while a dialog around the view is still scaled to nothing.
float ScrollView::MiddleOf(const Node& item) const {
  Vec2 point = item.LocalRect().Center();
  for (const Node* node = &item; node && node != content_; node = node->Parent()) {
    point = node->LocalTransform().Apply(point);
  }
  // The content's scale counts but its position does not, so the result is the same at any offset.
  return Along(point * content_->Scale());
}

void ScrollView::LateUpdate() {
  Remeasure();
  motion_.Step(Time::UnscaledDelta());
  MoveContent();
  OnScrolled();
}

void ScrollView::MoveContent() {
  // Puts the content's start at the window's start, less the offset: a window from -150, content
  // from -450 and an offset of 100 want the origin at 200.
  const float wanted = Start(GetNode().LocalRect()) - extent_.start - Offset();
  const float move = wanted - Along(content_->LocalTransform().origin);
  content_->SetPosition(content_->Position() + Forward() * move);
}

}  // namespace ink
