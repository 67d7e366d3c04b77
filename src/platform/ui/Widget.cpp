/*
 * Ties a widget to one finger from press to release and turns that hold into hooks for subclasses.
 * Whatever ends the hold, be it lifting, cancelling, locking, disabling or a new finger, goes
 * through LetGo, so cleanup belongs in OnLetGo.
 */
#include "platform/ui/Widget.h"

#include "platform/base/Global.h"
#include "platform/scene/SceneTree.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/CanvasGroup.h"

namespace ink {

void Widget::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  if (!interactable) LetGo();
  ShowLock();
}

bool Widget::IsUsable() const {
  if (!IsRunning() || !interactable_ || Global<SceneTree>().IsFrozen(GetNode())) return false;
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const CanvasGroup* group = node->Get<CanvasGroup>();
    // A disabled group forbids nothing, while a single enabled one that is not interactable, at
    // whatever height, is enough to refuse.
    if (group && group->Enabled() && !group->interactable) return false;
  }
  return true;
}

void Widget::Press(const Pointer& pointer) {
  if (finger_ && !YieldsToNewFinger()) return;
  // Ends the former hold first, so a subclass gets OnLetGo before the new OnPress.
  LetGo();
  finger_ = pointer.finger;
  OnPress(pointer);
}

void Widget::Drag(const Pointer& pointer) {
  if (IsHeldBy(pointer.finger)) OnDrag(pointer);
}

void Widget::Release(const Pointer& pointer, bool inside) {
  if (!IsHeldBy(pointer.finger)) return;
  LetGo();
  if (inside) OnTap();
}

void Widget::Cancel(int finger) {
  if (IsHeldBy(finger)) LetGo();
}

void Widget::Load(TemplateReader& reader) {
  Image::Load(reader);
  reader.Read("greyWhenLocked", greyWhenLocked);
  reader.Read("interactable", interactable_);
  // Now, so that locking the widgets during a walk over the tree adds no component to it.
  reader.Later([this] { ShowLock(); });
}

void Widget::OnDisable() { LetGo(); }

Vec2 Widget::LocalPoint(const Pointer& pointer) const {
  return GetNode().WorldTransform().Inverse().Apply(pointer.position);
}

void Widget::LetGo() {
  if (!finger_) return;
  // Cleared before the hook, so OnLetGo finds IsPressed false and a nested LetGo returns at once.
  finger_.reset();
  OnLetGo();
}

void Widget::ShowLock() {
  if (!grey_) grey_ = GetNode().Add<GreyGroup>();
  grey_->SetEnabled(greyWhenLocked && !interactable_);
}

}  // namespace ink
