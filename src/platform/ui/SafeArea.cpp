#include "platform/ui/SafeArea.h"

#include "platform/base/Global.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr Rect kWholeScreen{{0, 0}, {1, 1}};

struct SafeDisplay {
  Rect fractions = kWholeScreen;
};

}  // namespace

INK_COMPONENT(SafeArea);

Rect SafeArea::Fractions() { return Global<SafeDisplay>().fractions; }
void SafeArea::SetFractions(const Rect& fractions) { Global<SafeDisplay>().fractions = fractions; }
bool SafeArea::HasCutout() { return Fractions() != kWholeScreen; }

void SafeArea::Fit(Node& node) {
  node.SetAnchors(Fractions().min, Fractions().max);
  node.SetSizeDelta(Vec2(0));
}

void SafeArea::Load(TemplateReader& reader) { reader.Read("autoSafeArea", autoSafeArea); }

void SafeArea::OnCreate() {
  if (autoSafeArea) Fit(GetNode());
}

}  // namespace ink
