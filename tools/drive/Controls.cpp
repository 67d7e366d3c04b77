/*
 * Lists what a finger could work and what can be read on the screen at this moment. Both lists
 * start from a fresh hit test, whose entries carry the clipping, and give their places in pixels.
 * A control is listed only if one of the points tried on it reaches it, so a fully covered one is
 * left out.
 */
#include "drive/Controls.h"

#include <optional>

#include "platform/render/Screen.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchButton.h"

namespace ink {
namespace {

constexpr float kFaintest = 0.02f;

/// The middle if that is free, or else the first free point of a grid over the rectangle.
std::optional<Vec2> FreeSpot(const HitTest& hits, const Widget& widget, const Rect& rect) {
  // At most 49 points are tried, the middle one first. A widget whose only free part lies between
  // them counts as covered.
  constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};
  if (rect.IsEmpty()) return std::nullopt;
  for (const float y : kShares) {
    for (const float x : kShares) {
      const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
      if (hits.At(point) == &widget) return point;
    }
  }
  return std::nullopt;
}

std::vector<std::string> LabelsOf(const Widget& widget) {
  std::vector<std::string> labels;
  widget.GetNode().ForEachInChildren<Text>([&](const Text& text) {
    // A text belongs to the nearest widget above it, so a panel does not take the labels of the
    // buttons inside it.
    const bool own = text.IsRunning() && text.GetNode().GetInParents<Widget>() == &widget;
    if (own && !text.GetText().empty()) labels.push_back(text.PlainText());
  });
  return labels;
}

}  // namespace

bool ReachableControl::IsNamed(std::string_view name) const {
  // The added slash makes a path match by whole names: for Menu/Shop/Buy, "Shop/Buy" fits and
  // "hop/Buy" does not.
  return name == handler || name == handler + ':' + arg || std::ranges::find(texts, name) != texts.end() ||
         ('/' + path).ends_with((name.starts_with('/') ? "" : "/") + std::string(name));
}

std::vector<ReachableControl> ReachableControls() {
  HitTest hits;
  hits.Refresh();
  std::vector<ReachableControl> controls;
  for (const HitTest::Entry& entry : hits.Entries()) {
    const auto* widget = dynamic_cast<const Widget*>(entry.blocker);
    if (!widget || !widget->IsUsable()) continue;
    // Cutting by the clip keeps the spot off parts that are scrolled or masked away.
    const Rect rect = widget->GetNode().WorldRect().Intersection(entry.clip);
    const std::optional<Vec2> spot = FreeSpot(hits, *widget, rect);
    if (!spot) continue;

    ReachableControl& control = controls.emplace_back();
    control.path = widget->GetNode().Path();
    control.rect = Screen::CanvasToPixels().Bounds(rect);
    control.spot = Screen::CanvasToPixel(*spot);
    // Loose texts in a scroll view's content have it as their nearest widget, and it would answer
    // to all of them.
    if (!dynamic_cast<const ScrollView*>(widget)) control.texts = LabelsOf(*widget);
    if (const auto* button = dynamic_cast<const Button*>(widget)) {
      control.handler = button->HandlerName();
      control.arg = button->arg;
    } else if (const auto* named = dynamic_cast<const TouchButton*>(widget)) {
      control.handler = named->ButtonName();
    }
  }
  return controls;
}

std::vector<VisibleText> VisibleTexts() {
  HitTest hits;
  hits.Refresh();
  std::vector<VisibleText> texts;
  for (const HitTest::Entry& entry : hits.Entries()) {
    const auto* text = dynamic_cast<const Text*>(entry.drawable);
    if (!text || text->GetText().empty()) continue;
    const Node& node = text->GetNode();
    const Rect rect = node.WorldTransform().Bounds(text->Bounds());
    // Opacity and colour alpha multiply: 0.1 times 0.1 is 0.01, which counts as unseen. A partly
    // clipped text stays, with its whole rectangle reported.
    if (node.WorldOpacity() * text->color.a < kFaintest || rect.Intersection(entry.clip).IsEmpty()) continue;
    texts.push_back({node.Path(), text->PlainText(), Screen::CanvasToPixels().Bounds(rect), text->Fits()});
  }
  return texts;
}

}  // namespace ink
