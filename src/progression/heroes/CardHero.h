#pragma once

#include "platform/scene/Component.h"

namespace ink {

class HeroProgress;
class Image;
class Portrait;
class Text;

/// A hero's card in the colour of its rank, with the fragments gathered toward the next one. Template:
/// "ui/parts/CardHero", 160x216. Its root is a button, so an include may give it `onClick` and `arg`.
class CardHero : public Component {
 public:
  void OnShow(int hero);
  void OnShow2(int hero) { OnShow(hero); }
  /// With an amount on offer in place of the progress.
  void ShowInfor(int hero, int value);
  /// A selected card is framed and dimmed, and lets taps through.
  void OnSelectedCard(bool isSelected) const;

  void Load(TemplateReader& reader) override;

  int index_fighter = 0;

 private:
  Handle<Image> imgBackground;
  Handle<Portrait> imgAvatar;
  Handle<Node> objSelect;
  Handle<Text> txtName;
  Handle<Image> imgRank;
  Handle<HeroProgress> progress_;
};

}  // namespace ink
