#pragma once

#include "platform/scene/Component.h"

namespace ink {

class Image;
class Portrait;

/// The button of one team slot, with the face of the hero in it. Attribute: `slot`, from 1.
class SelectHeroShop : public Component {
 public:
  void Show(bool isSelected) const;
  void Off() const { tfSelect->SetActive(false); }

  void Load(TemplateReader& reader) override;

  int id = 1;

 private:
  Handle<Node> tfSelect;
  Handle<Node> objSelected;
  Handle<Node> objEmpty;
  Handle<Image> imgFill;
  Handle<Portrait> portrait_;
};

}  // namespace ink
