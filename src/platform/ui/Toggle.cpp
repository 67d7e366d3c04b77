/*
 * Switches a button between on and off, shows the nodes that go with each state and, inside a
 * ToggleGroup, first switches off the others it finds on.
 */
#include "platform/ui/Toggle.h"

#include "platform/render/Sprite.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(Toggle);
INK_COMPONENT(ToggleGroup);

void Toggle::SetOn(bool on, bool notify) {
  if (on == isOn_) return;
  const ToggleGroup* group = GetNode().GetInParents<ToggleGroup>();
  if (on && group) {
    // Gathered first, because a listener may change the tree.
    std::vector<Toggle*> others;
    group->GetNode().ForEachInChildren<Toggle>([&](Toggle& other) {
      // The nearest group must match, which leaves out the toggles of a group nested in this one.
      if (other.isOn_ && other.GetNode().GetInParents<ToggleGroup>() == group) others.push_back(&other);
    });
    for (Toggle* other : others) other->SetOn(false, notify);
  }
  isOn_ = on;
  ShowState();
  if (notify) onValueChanged.Raise(on);
}

void Toggle::Load(TemplateReader& reader) {
  Button::Load(reader);
  Sprites::Read(reader, "onSprite", onSprite);
  // Set directly, not through SetOn, so loading raises no event and switches off no other toggle.
  reader.Read("isOn", isOn_);
  reader.ReadRef("whenOn", whenOn_);
  reader.ReadRef("whenOff", whenOff_);
  ShowState();
}

// In a group the argument is true either way, so a tap on the toggle that is on ends at SetOn's
// first check.
void Toggle::OnClicked() { SetOn(!isOn_ || GetNode().GetInParents<ToggleGroup>()); }

void Toggle::ShowState() {
  if (whenOn_) whenOn_->SetActive(isOn_);
  if (whenOff_) whenOff_->SetActive(!isOn_);
}

}  // namespace ink
