/*
 * Anchors a node to the safe rectangle, here the whole screen, and clears its size delta so that
 * its sides lie on the anchors; the component does so once, on creation.
 */
#include "platform/ui/SafeArea.h"

#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr Rect kWholeScreen{{0, 0}, {1, 1}};

}  // namespace

INK_COMPONENT(SafeArea);

Rect SafeArea::Fractions() { return kWholeScreen; }

bool SafeArea::IsIphoneX() { return Fractions() != kWholeScreen; }

void SafeArea::Fit(Node& node) {
  node.SetAnchors(Fractions().min, Fractions().max);
  node.SetSizeDelta(Vec2(0));
}

void SafeArea::Load(TemplateReader& reader) { reader.Read("autoSafeArea", autoSafeArea); }

void SafeArea::OnCreate() {
  if (autoSafeArea) Fit(GetNode());
}

}  // namespace ink
