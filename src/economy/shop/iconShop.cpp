/*
 * Draws one fragment cell and sells its fragment for a video, gems or coins. OnShow keeps the
 * place, hero, price and callback that a later tap needs. OnClaim settles the payment and passes
 * to HandOver, which grants the fragment and tells the owner through the callback. The owner then
 * marks the note as bought and calls OnShow again, which is how the cell turns to its sold look.
 */
#include "economy/shop/iconShop.h"

#include <fmt/core.h>

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "core/save/DataManager.h"
#include "economy/grants/ItemSlot.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "services/ads/AdsManager.h"

namespace ink {

INK_COMPONENT(iconShop);

void iconShop::Load(TemplateReader& reader) {
  reader.BindOwn(bgCell);
  // Both handles bind to the same node: card_ draws the ware, and grayBtn is switched on once it
  // is sold.
  reader.Bind("wares", card_);
  reader.Bind("wares", grayBtn);
  reader.Bind("imgRank", imgRank);
  reader.Bind("progress", progress_);
  reader.Bind("BtnBuy", BtnBuy);
  reader.Bind("BtnBuy/icon", imgIconBuy);
  reader.Bind("BtnBuy/label", txtPrice);
  reader.Bind("soudOut", soudOut);
  reader.Handler("OnClaim", &iconShop::OnClaim);
}

void iconShop::OnShow(int shopId, const ShopFragmentNote& fragmentNote, std::function<void(int)> onBuy,
                      CellPrice SetCell) {
  const HeroDataRecord& hero = ConfigDataManager::Hero(fragmentNote.heroId);
  shopId_ = shopId;
  hero_ = hero.id;
  onBuy_ = std::move(onBuy);
  setcell = SetCell;
  // Needs setcell, and must come before Setupshop, which prints this price.
  price_ = FragmentPrice(setcell, hero.getRank());

  card_->Show({TypeItem::HERO, 1, hero_});
  imgRank->SetSprite(RankArt::spriteRanks(hero.getRank()));
  progress_->ShowCount(DataManager::I().GetFragment(hero_), hero.ValueStoneRequire());

  const bool isSold = fragmentNote.isBuy;
  grayBtn->SetEnabled(isSold);
  soudOut->SetActive(isSold);
  BtnBuy->SetActive(!isSold);
  // Sold comes before the kind of price, so a bought video cell is grey and not blue.
  bgCell->SetSprite(isSold                        ? "shop/tile_grey"
                    : setcell == CellPrice::Video ? "shop/tile_blue"
                                                  : "shop/tile_violet");
  Setupshop();
}

void iconShop::Setupshop() const {
  if (setcell == CellPrice::Video) {
    BtnBuy->SetSprite("ui/button_cyan");
    imgIconBuy->SetSprite("icons/video");
    txtPrice->SetKey("Menu.Free");
  } else {
    BtnBuy->SetSprite("ui/button_green");
    imgIconBuy->SetSprite(setcell == CellPrice::Gems ? "icons/gem" : "icons/coin");
    txtPrice->SetNumber(price_);
  }
}

void iconShop::OnClaim() {
  PlaySound(MenuSoundIndex::CHOOSE);
  // The video path returns before the balance is looked at, and a video that earned nothing hands
  // over nothing.
  if (setcell == CellPrice::Video) {
    return AdsManager::I().ShowRewardBasedVideo("ShopFragment", this, [this](bool isEarned) {
      if (isEarned) HandOver();
    });
  }
  using enum PopupIapParams::TypePopup;
  DataManager& data = DataManager::I();
  const bool isGems = setcell == CellPrice::Gems;
  // A price other than video or gems is paid in brell, matching the coin icon in Setupshop. If the
  // balance falls short, the shop opens at the tab of the currency that is lacking.
  if ((isGems ? data.diamond() : data.brell()) < price_) return Prompts::OpenShop(isGems ? GEMS : COINS);
  const std::string location = fmt::format("iconShop{}", shopId_);
  isGems ? data.SpendDiamond(price_, location) : data.SpendBrell(price_, location);
  HandOver();
}

void iconShop::HandOver() const {
  Item{TypeItem::HERO, 1, hero_}.ShowGrant("PopupConvert", true);
  // A copy, because it redraws this cell.
  const auto onBuy = onBuy_;
  // This runs back through ModuleShop::OnBuy and ShowIconShop into OnShow, which assigns onBuy_.
  // Called directly, the member would be replaced while it was still running.
  onBuy(shopId_);
}

}  // namespace ink
