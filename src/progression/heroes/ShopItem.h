#pragma once

#include "platform/scene/Component.h"

namespace ink {

class Button;
class CardHero;
class Portrait;
class SnapScroll;
class Text;

/// One hero's card in the row of the hero screen. Template: "ui/heroes/ShopItem".
class ShopItem : public Component {
 public:
  /// An id outside the hero table is ignored.
  void OnShow(int id);
  void OnShow() { OnShow(fighterIndex); }
  /// Marks the card as the one in the middle.
  void SetSelected(bool isSelected) const { objSelected->SetActive(isSelected); }
  /// Marks the card with the number of the team slot that it fills, if any.
  void ShowTeamSlot() const;
  /// The card's tap.
  void Jump(int id);

  void Load(TemplateReader& reader) override;

 private:
  int fighterIndex = 0;
  Handle<CardHero> card_;
  Handle<Button> face_;
  Handle<Portrait> portrait_;
  Handle<Node> objLock;
  Handle<Node> objNew;
  Handle<Node> objSelected;
  Handle<Node> objSlot;
  Handle<Text> txtSlot;
};

}  // namespace ink
