#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace ink {

class Image;
class Portrait;
class Text;

/// A hero's card in a picker. Template: "ui/parts/CharacterItem", whose root is the button.
class CharacterItem : public Component {
 public:
  void ShowData(int idHero);
  void SetChoosed(bool isChoosed) const { objActive->SetActive(isChoosed); }

  void Load(TemplateReader& reader) override;

  int fighterIndex = 0;

 protected:
  Handle<Node> objActive;

 private:
  Handle<Portrait> img_fighter;
  Handle<Node> objLock;
  Handle<Image> imgBackground;
  Handle<Image> imgRank;
  Handle<Text> _name;
};

/// The same card as a tile for the hero `fighterIndex`, an attribute. It is there only once the hero is
/// owned.
class SelectHeroItem : public CharacterItem {
 public:
  void OnShow(std::function<void(SelectHeroItem&)> callback);
  void OnClick();
  void OnSelectedCard() const { SetChoosed(true); }
  void UnSelectedCard() const { SetChoosed(false); }
  bool isSelected() const { return objActive->ActiveSelf(); }

  void Load(TemplateReader& reader) override;

 private:
  std::function<void(SelectHeroItem&)> onClick;
  bool unlock = false;
};

}  // namespace ink
