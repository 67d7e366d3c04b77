/*
 * Decides which buttons of the hero screen are visible and fills in their prices and progress.
 * Show redraws everything from the hero record, the price table and the save, and keeps nothing
 * between calls, so it has to run again after any of them changes. Unlocking and advancing are
 * worked out apart, and prices are written even to buttons that stay hidden.
 */
#include "progression/heroes/HeroButtons.h"

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progression/heroes/HeroPayments.h"
#include "progression/heroes/HeroProgress.h"

namespace ink {

INK_COMPONENT(HeroButtons);

void HeroButtons::Load(TemplateReader& reader) {
  reader.Bind("btnBuy", btnBuy);
  reader.Bind("btnBuy/value", txtGemPrice);
  reader.Bind("btnBuyFragment", btnBuyFragment);
  reader.Bind("btnBuyFragment/progress", unlockProgress_);
  reader.Bind("btnUnlockAds", btnUnlockAds);
  reader.Bind("btnUnlockIAP", btnUnlockIAP);
  reader.Bind("btnUnlockTicket", btnUnlockTicket);
  reader.Bind("btnUnlockTicke2", btnUnlockTicke2);
  reader.Bind("btnUpgrade", btnUpgrade);
  reader.Bind("btnUpgrade/value", txtUpgradePrice);
  reader.Bind("btnRankup", btnRankup);
  reader.Bind("btnRankup/progress", rankProgress_);
  reader.Bind("objRankUpVideo", objRankUpVideo);
  reader.Bind("objMaxed", objMaxed);
}

void HeroButtons::Show(const HeroDataRecord& hero) const {
  ShowUnlocking(hero);
  ShowAdvancing(hero);
}

void HeroButtons::ShowUnlocking(const HeroDataRecord& hero) const {
  using enum CurrencyType;
  const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
  const Cost cost = prices.GetGemUnlock(hero.id);
  // The currency of the gem price also names the way to unlock, so a locked hero offers a video,
  // tickets, a purchase or a sale according to this one value.
  const CurrencyType way = cost.currencyType;
  const bool isLocked = !hero.getUnlocked();
  const bool isForSale = isLocked && cost.IsSoldForGems();
  btnUnlockAds->SetActive(isLocked && way == ADS);
  btnUnlockTicket->SetActive(isLocked && way == TICKET_SPIN);
  btnUnlockIAP->SetActive(isLocked && way == IAP);
  btnUnlockTicke2->SetActive(isLocked && way == IAP);
  btnBuy->SetActive(isForSale);
  // A hero sold for gems can be had for fragments too, so the two buttons come and go together.
  btnBuyFragment->SetActive(isForSale);
  // Grey marks a campaign that has not come far enough, but the button stays visible; PayForUnlock
  // then explains which level is needed.
  btnBuyFragment->SetSprite(HeroPayments::IsFragmentUnlockOpen(hero) ? "ui/button_cyan" : "ui/button_grey");
  txtGemPrice->SetNumber(cost.value);
  unlockProgress_->Show(DataManager::I().GetFragment(hero.id), prices.GetFragmentUnlock(hero.id).value);
}

void HeroButtons::ShowAdvancing(const HeroDataRecord& hero) const {
  const int price = ConfigDataManager::HeroPrices().GetCostUpgrade(hero.id);
  btnUpgrade->SetActive(hero.isShowUpgrade());
  txtUpgradePrice->SetNumber(price);
  txtUpgradePrice->color = PriceColor(DataManager::I().brell() >= price);
  btnRankup->SetActive(hero.isShowRankup());
  rankProgress_->Show(DataManager::I().GetFragment(hero.id), hero.ValueStoneRequire());
  // The video is offered only for the first rank-up, that is while the rank still equals the one
  // the hero began with.
  objRankUpVideo->SetActive(hero.isFirstRankUpByVideo && hero.getRank() == hero.getRankBase());
  // Tells only that no level-up is on offer to an unlocked hero; the rank-up button is decided on
  // its own above.
  objMaxed->SetActive(hero.getUnlocked() && !hero.isShowUpgrade());
}

}  // namespace ink
