/*
 * Checks and takes the price of unlocking, levelling or ranking up a hero, and prompts the player
 * when something is short. PayForUnlock picks a helper by currency, and each helper compares the
 * balance with the price before it spends. None of this advances the hero: the caller does so
 * after an answer of true. The string passed along with each payment names the place where it was
 * made.
 */
#include "progression/heroes/HeroPayments.h"

#include <fmt/format.h>

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "economy/casino/CasinoFeature.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/MessageParams.h"
#include "gui/views/ViewManager.h"
#include "platform/text/Localization.h"

namespace ink::HeroPayments {
namespace {

constexpr int kUnlockTickets = 10;
constexpr int kGemsPerRank = 1000;
constexpr int kConvertGemsPerRank = 100;
constexpr int kVideosPerRank = 10;
// Taken off once from the total, not per rank: a rank value of 1 needs 10 - 5 = 5 videos, and a
// value of 2 needs 20 - 5 = 15.
constexpr int kVideoDiscount = 5;

std::string UnlockLocation(int hero) { return fmt::format("ShopView_Unlock_{}", hero); }

// Only looks and prompts; the caller spends the gems itself.
bool HasGems(int price) {
  if (DataManager::I().diamond() >= price) return true;
  Prompts::NotEnoughGems();
  return false;
}

bool SpendFragments(int hero, int price, std::string_view location) {
  // Read before the payment, because the answer below must compare what was held then. With 50
  // held and a price of 30, a fresh reading of 20 would wrongly answer false.
  const int held = DataManager::I().GetFragment(hero);
  held >= price ? DataManager::I().AddFragment(hero, -price, location)
                : Prompts::NotEnoughFragments(held, price);
  return held >= price;
}

bool UnlockWithFragments(const HeroDataRecord& hero) {
  const Cost cost = ConfigDataManager::HeroPrices().GetFragmentUnlock(hero.id);
  // The campaign level is checked first, so a player who is too early is told about the level and
  // not about fragments.
  if (IsFragmentUnlockOpen(hero)) return SpendFragments(hero.id, cost.value, "ShopView");
  DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                      MessageWithOptionDialogParams{
                          .msg = Localize("Heroes.NotiLevel", LevelName(cost.LevelRequire),
                                          Localize("Other.StoryMode"), hero.name),
                          .OnOptionButton = [] { ViewManager::SwitchBehindCover(ViewIndex::SelectMapView); },
                          .option = Localize("Hero.Play")});
  return false;
}

bool UnlockWithGems(int hero) {
  const int price = ConfigDataManager::HeroPrices().GetGemUnlock(hero).value;
  if (!HasGems(price)) return false;
  DataManager::I().SpendDiamond(price, UnlockLocation(hero));
  return true;
}

bool UnlockWithTickets(int hero) {
  if (DataManager::I().ticket_spin() >= kUnlockTickets) {
    DataManager::I().SpendTicketSpin(kUnlockTickets, UnlockLocation(hero));
    return true;
  }
  // The hero's id is captured by value, so the callback can run after this function has returned.
  // It is stored before the switch, so the casino view can find it on opening.
  Prompts::NotEnough("Heroes.TicketSpin", [hero] {
    CasinoFeature::I().IdFromShop = hero;
    ViewManager::SwitchBehindCover(ViewIndex::CasinoView);
  });
  return false;
}

}  // namespace

bool PayForUnlock(const HeroDataRecord& hero, CurrencyType currency) {
  switch (currency) {
    case CurrencyType::FRAGMENT: return UnlockWithFragments(hero);
    case CurrencyType::GEM: return UnlockWithGems(hero.id);
    case CurrencyType::TICKET_SPIN: return UnlockWithTickets(hero.id);
    case CurrencyType::IAP: return true;
    // Other currencies, ADS among them, cannot pay here and are refused without a prompt.
    default: return false;
  }
}

bool PayForLevel(const HeroDataRecord& hero) {
  const int price = ConfigDataManager::HeroPrices().GetCostUpgrade(hero.id);
  if (DataManager::I().brell() < price) {
    Prompts::NotEnoughCoins();
    return false;
  }
  DataManager::I().SpendBrell(price, fmt::format("ShopView_Upgrade_{}", hero.id));
  return true;
}

bool PayForRank(const HeroDataRecord& hero) {
  // Gems are checked first but spent last. Were they taken before SpendFragments, a player short
  // of fragments would lose them and get no rank.
  if (!HasGems(RankUpGems(hero))) {
    PlaySound(MenuSoundIndex::CLICK);
    return false;
  }
  if (!SpendFragments(hero.id, hero.ValueStoneRequire(), "PopupRankup")) return false;
  DataManager::I().SpendDiamond(RankUpGems(hero), "PopupRankup");
  return true;
}

int RankUpGems(const HeroDataRecord& hero) { return RankValue(hero.getRank()) * kGemsPerRank; }

int ConvertGems(ERank rank) { return RankValue(rank) * kConvertGemsPerRank; }

int RankUpVideos(const HeroDataRecord& hero) {
  return RankValue(hero.getRank()) * kVideosPerRank - kVideoDiscount;
}

bool IsFragmentUnlockOpen(const HeroDataRecord& hero) {
  return DataManager::I().TotalLevel() >=
         ConfigDataManager::HeroPrices().GetFragmentUnlock(hero.id).LevelRequire;
}

std::string LevelName(int totalLevel) {
  // Both parts count from 1. If a map had 10 levels, level 23 would read "3.4" and level 0 reads
  // "1.1".
  return fmt::format("{}.{}", totalLevel / GameConfig::LEVELS_PER_MAP + 1,
                     totalLevel % GameConfig::LEVELS_PER_MAP + 1);
}

std::string UnlockVideo(int hero) { return fmt::format("Unlock_Hero_{}", hero); }

}  // namespace ink::HeroPayments
