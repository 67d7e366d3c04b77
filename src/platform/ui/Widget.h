#pragma once

#include <optional>

#include "platform/ui/Image.h"

namespace ink {

/// A finger on the screen, in canvas units.
struct Pointer {
  int finger = 0;
  Vec2 position{0};
};

/// An image that answers one finger at a time. With neither sprite nor colour it is an unseen touch area.
/// Disabling the component hides its picture too: to leave it showing, use `SetInteractable`.
/// Attributes: `interactable`, `greyWhenLocked`, and those of `Image`.
class Widget : public Image {
 public:
  /// Whether it and everything below it lose their hue while it is not interactable.
  bool greyWhenLocked = true;

  Widget() { blocks = true; }

  /// One that is not interactable still blocks touches.
  void SetInteractable(bool interactable);
  bool Interactable() const { return interactable_; }
  /// Running, interactable, not frozen, and in no `CanvasGroup` that forbids it.
  bool IsUsable() const;
  bool IsPressed() const { return finger_.has_value(); }

  /// Whether `finger` is the one that works it now.
  bool IsHeldBy(int finger) const { return finger_ == finger; }
  /// Whether a drag that began here stays here, even inside a scroll view.
  virtual bool KeepsDrag() const { return false; }

  // For the router. All but `Press` ignore a finger that is not the holder.
  void Press(const Pointer& pointer);
  void Drag(const Pointer& pointer);
  void Release(const Pointer& pointer, bool inside);
  void Cancel(int finger);

  void Load(TemplateReader& reader) override;

 protected:
  /// Whether a second finger takes over from the first, and counts as a new press.
  virtual bool YieldsToNewFinger() const { return false; }
  virtual void OnPress(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  /// The hold is over, however it ended.
  virtual void OnLetGo() {}
  /// After `OnLetGo`, when the finger lifted on the widget.
  virtual void OnTap() {}
  void OnDisable() override;

  /// The pointer in the node's own space.
  Vec2 LocalPoint(const Pointer& pointer) const;

 private:
  void LetGo();
  void ShowLock();

  std::optional<int> finger_;
  bool interactable_ = true;
  Handle<Component> grey_;
};

}  // namespace ink
