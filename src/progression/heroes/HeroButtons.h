#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace ink {

class HeroProgress;
class Image;
class Text;
struct HeroDataRecord;

/// The buttons of the hero screen that unlock, level up and rank up the chosen hero. It shows those that
/// apply, with their prices; the screen answers their taps.
class HeroButtons : public Component {
 public:
  void Show(const HeroDataRecord& hero) const;

  void Load(TemplateReader& reader) override;

 private:
  void ShowUnlocking(const HeroDataRecord& hero) const;
  void ShowAdvancing(const HeroDataRecord& hero) const;

  Handle<Node> btnBuy;
  Handle<Image> btnBuyFragment;
  Handle<Node> btnUnlockAds;
  Handle<Node> btnUnlockIAP;
  Handle<Node> btnUnlockTicket;
  Handle<Node> btnUnlockTicke2;
  Handle<Node> btnUpgrade;
  Handle<Node> btnRankup;
  Handle<Node> objRankUpVideo;
  Handle<Node> objMaxed;
  Handle<Text> txtGemPrice;
  Handle<Text> txtUpgradePrice;
  Handle<HeroProgress> unlockProgress_;
  Handle<HeroProgress> rankProgress_;
};

/// The colour of a price that the player can, or cannot, pay.
inline Color PriceColor(bool isAffordable) { return isAffordable ? Color::White() : Color{1, 0, 0, 1}; }

}  // namespace ink
