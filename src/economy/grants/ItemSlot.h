#pragma once

#include "economy/grants/Item.h"
#include "platform/scene/Component.h"

namespace ink {

class Image;
class Portrait;
class Slider;
class Text;

/// Shows an item: its icon or the hero's portrait, and its amount. Templates: "ui/parts/ItemSlot", a small
/// square, and "ui/parts/ItemCard", a card in its rank's colour. A text "itemName" below it is given the
/// name.
class ItemSlot : public Component {
 public:
  void Show(const Item& item);

  /// For something that is no `Item`.
  void Show(std::string_view sprite, ERank rank, int amount, std::string_view name);

  void Load(TemplateReader& reader) override;

 private:
  Handle<Image> icon_;
  Handle<Portrait> portrait_;
  Handle<Text> amount_;
  Handle<Text> name_;
  Handle<Image> card_;
  Handle<Image> glow_;
};

/// How near a hero's fragments are to unlocking it, or to its next level. Template: "ui/parts/FragmentBar".
class FragmentBar : public Component {
 public:
  void Show(int hero);
  void ShowCount(int have, int need);

  void Load(TemplateReader& reader) override;

 private:
  Handle<Slider> imgProgress;
  Handle<Text> txtPogress;
  Handle<Node> objArrow;
};

}  // namespace ink
