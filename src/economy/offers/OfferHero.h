#pragma once

#include "platform/scene/Component.h"

namespace ink {

class HeroUIManager;
class Image;
class Text;

/// A hero on an offer's poster, with a name plate, and with `marks` a tag that says whether the player has
/// the hero already. With the attribute `hero` it shows that one by itself. Template: "ui/offers/parts/Hero".
class OfferHero : public Component {
 public:
  void Show(int hero);

  void Load(TemplateReader& reader) override;

 private:
  void OnEnable() override;

  Handle<HeroUIManager> model_;
  Handle<Text> txtName;
  Handle<Image> rank_;
  Handle<Node> objLocked;
  Handle<Node> objUnlocked;
  int hero_ = -1;
};

}  // namespace ink
