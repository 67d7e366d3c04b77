#pragma once

#include "core/heroes/ERank.h"
#include "platform/scene/Component.h"

namespace ink {

class Image;
class ItemSlot;

/// One side of a fragment trade. Template: "ui/convert/parts/CardConvert".
class CardConvert : public Component {
 public:
  static constexpr int kEmpty = -1;

  bool isSelected() const { return idHero != kEmpty; }
  void OnShowData(int id);
  void OnReset();
  /// Marks the side that the next hero tapped will fill.
  void ShowActive(bool isActive) const { active_->SetActive(isActive); }

  void Load(TemplateReader& reader) override;

  int idHero = kEmpty;
  ERank rank = ERank::dd;

 private:
  Handle<ItemSlot> card_;
  Handle<Image> rank_;
  Handle<Node> active_;
};

}  // namespace ink
