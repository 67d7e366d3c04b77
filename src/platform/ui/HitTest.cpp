/*
 * Flattens the active scene tree into a list sorted by drawing depth and answers touch queries
 * from it. Visit hands each child a copy of the context, so clips, groups and touch settings reach
 * descendants but not siblings. At and Covers then search the list from the front.
 */
#include "platform/ui/HitTest.h"

#include "platform/render/Canvas.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace ink {
namespace {

bool Stops(const HitTest::Entry& entry, Vec2 point) {
  return entry.blocker && !entry.clip.IsEmpty() && entry.clip.Contains(point) &&
         entry.blocker->Contains(point);
}

}  // namespace

void HitTest::Refresh() {
  entries_.clear();
  groupCount_ = 0;
  Visit(Scenes::Root(), {.clip = Rect::FromCenter(Vec2(0), Screen::CanvasSize())});
  std::sort(entries_.begin(), entries_.end(),
            [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
}

Image* HitTest::At(Vec2 point) const {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (Stops(*entry, point)) return entry->blocker;
  }
  return nullptr;
}

bool HitTest::Covers(const Drawable& drawable, Vec2 point) const {
  // The search ends at the drawable's own entry, so it cannot cover itself. One that is not in the
  // list counts as covered by any blocker at the point.
  for (auto entry = entries_.rbegin(); entry != entries_.rend() && entry->drawable != &drawable; ++entry) {
    if (Stops(*entry, point)) return true;
  }
  return false;
}

void HitTest::Visit(const Node& node, Context context) {
  if (!node.IsActive()) return;
  // Groups, clips and fades are entered before any drawable is listed, so the order of a node's
  // components does not matter to them.
  for (const auto& component : node.Components()) {
    if (component->Enabled()) Enter(*component, context);
  }
  for (const auto& component : node.Components()) {
    auto* drawable =
        context.onCanvas && component->Enabled() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
    if (!drawable) continue;
    auto* image = dynamic_cast<Image*>(drawable);
    // A group is set whenever onCanvas is, so it is not null here. The list position makes each
    // depth unique, which keeps tree order although std::sort is not stable.
    entries_.push_back({drawable,
                        image && image->blocks && context.takesTouches ? image : nullptr,
                        context.clip,
                        {context.group->sortingLayer, context.group->sortingOrder, context.groupNumber,
                         static_cast<int>(entries_.size())}});
  }
  for (const auto& child : node.Children()) Visit(*child, context);
}

void HitTest::Enter(Component& component, Context& context) {
  if (const auto* group = dynamic_cast<SortingGroup*>(&component)) {
    context.group = group;
    // Numbers rise in tree order: of two groups with equal layer and order, the later lies in
    // front.
    context.groupNumber = ++groupCount_;
    context.onCanvas = context.onCanvas || dynamic_cast<const Canvas*>(group);
  } else if (dynamic_cast<ClipRect*>(&component)) {
    context.clip = context.clip.Intersection(component.GetNode().WorldRect());
  } else if (const auto* fade = dynamic_cast<CanvasGroup*>(&component)) {
    context.takesTouches = context.takesTouches && fade->blocksRaycasts;
  }
}

}  // namespace ink
