#pragma once

#include "platform/ui/ScrollView.h"

namespace ink {

/// A scroll view, horizontal unless told otherwise, that comes to rest with one child of its content in the
/// middle: the selected item. Attributes: `sideScale`, and those of `ScrollView`.
///
///     <SnapScroll id="magnetic" size="1100 240"> <HorizontalLayout id="cards" spacing="16"/> </SnapScroll>
class SnapScroll : public ScrollView {
 public:
  /// Unless it is 1, items shrink to this as they leave the middle.
  float sideScale = 1;
  /// Raised with the new index, always while `IsMoving` unless `JumpTo` caused it.
  Event<int> onSelectionChanged;

  SnapScroll();

  /// The selected item's place among the content's children. After `ScrollTo` it is the target at once.
  int CurrentIndex() const { return index_; }
  Node* CurrentItem() const;
  void ScrollTo(int index);
  void JumpTo(int index);

  void TurnWheel(float notches) override;
  void Load(TemplateReader& reader) override;

 private:
  Extent Measure() override;
  void OnScrolled() override;
  void OnEnable() override { justShown_ = true; }
  void OnDrag(const Pointer& pointer) override;
  void OnLetGo() override;
  void MoveTo(int index, bool animated);
  void Select(int index);
  int NearestTo(float offset) const;
  void ScaleItems();

  int index_ = 0;
  float wheel_ = 0;
  bool justShown_ = true;
};

}  // namespace ink
