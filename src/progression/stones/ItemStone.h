#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "progression/stones/StoneTrade.h"

namespace ink {

class ItemSlot;
class Text;

/// The card of a tier of stones, or an empty place for one. Template: "ui/convert/parts/ItemStone";
/// attribute: `ID`.
class ItemStone : public Component {
 public:
  /// With the number that the player holds.
  void OnShow();
  void OnShow(int id, int value);
  void OnReset();
  void OnSelectedCard(bool isSelected) const { selection_->SetActive(isSelected); }

  void Load(TemplateReader& reader) override;

  /// The tier.
  int ID = StoneTrade::kNoTier;
  Event<int> OnSelected;

 private:
  void OnClickButton();

  Handle<ItemSlot> card_;
  Handle<Node> selection_;
  Handle<Text> count_;
};

}  // namespace ink
