#pragma once

#include "platform/scene/Component.h"

namespace ink {

class HeroUIManager;
class Image;
class Slider;
class Text;

/// The casino's panel of a locked hero who can be had for ten spin tickets. It hides once the hero is
/// unlocked. Template: "ui/casino/parts/FeaturedHero".
class FeaturedHero : public Component {
 public:
  void Show(int hero);
  /// Hides the panel if its hero has been unlocked.
  void CheckLarkow() const;

  void Load(TemplateReader& reader) override;

 private:
  void OnCreate() override;
  void OnChangeMoney() const;
  void UnlockLarkow();

  int ID_Hero = 8;
  Handle<HeroUIManager> heroUI;
  Handle<Image> rank_;
  Handle<Text> txtNameHero;
  Handle<Text> txtHP;
  Handle<Text> txtDmg;
  /// The critical value and the critical rate.
  Handle<Text> txtSpeed;
  Handle<Text> txtKI;
  Handle<Text> txtValueTicketCurrent;
  Handle<Slider> tickets_;
  Handle<Node> objGetLarkow;
  Handle<Node> objBtnGetLarkow;
};

}  // namespace ink
