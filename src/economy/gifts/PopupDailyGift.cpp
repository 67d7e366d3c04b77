/*
 * Draws the seven slots of the present week and hands out their gifts. `ShowToday` turns the saved
 * day into a table index and a slot, and `DrawSlots` derives the look of the slots from those two
 * and the claim flags, so a change to any of them needs a redraw. A claim comes back through the
 * callback given to the slots. `isCollected` covers the present showing alone: it opens the video
 * offer and makes `Back` offer a sale.
 */
#include "economy/gifts/PopupDailyGift.h"

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RandomPicks.h"
#include "core/heroes/RankArt.h"
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "economy/grants/Item.h"
#include "gui/Prompts.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "progression/heroes/HeroDialogParams.h"

namespace ink {
namespace {

constexpr int kDays = 7;
constexpr int kWeeks = 4;
constexpr int kFragmentsForOwnedHero = 10;

void HandItem(Item item) { item.ShowGrant("PopupDailyGift", true); }

void HandHero(int hero) { DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{hero}); }

void HandWeeksHero() {
  const int hero = DataManager::I().idHeroDailyDay7;
  // A hero that is already unlocked is replaced by ten fragments of the same hero.
  if (!ConfigDataManager::Hero(hero).getUnlocked()) return HandHero(hero);
  DialogManager::Show(DialogIndex::PopupShowCardHero, PopupShowCardHeroParams{hero, kFragmentsForOwnedHero});
}

void Hand(const PopupDailyGift::DailyItem& gift) {
  using Kind = PopupDailyGift::TypeItem;
  // `Kind` is the popup's own enum, distinct from the `TypeItem` of an `Item`. There is no
  // default, so a new kind without a case would hand out nothing.
  switch (gift.typeItem) {
    case Kind::COIN: return HandItem({TypeItem::COIN, gift.value});
    case Kind::GEM: return HandItem({TypeItem::GEM, gift.value});
    case Kind::COMMON_KEY: return HandItem({TypeItem::COMMON_KEY, gift.value});
    case Kind::EPIC_KEY: return HandItem({TypeItem::EPIC_KEY, gift.value});
    case Kind::STONE: return HandItem({TypeItem::STONE, gift.value, gift.itemLevel});
    case Kind::HERO_0: return HandWeeksHero();
    case Kind::RANDOM_HERO: return HandHero(RandomPicks::RandomHeroUnlock());
  }
}

}  // namespace

INK_COMPONENT(PopupDailyGift);

void PopupDailyGift::Load(TemplateReader& reader) {
  for (const Element* gift : reader.Children("gift"))
    dailyItems.push_back({gift->Require<TypeItem>("type"), gift->Get("value", 1), gift->Get("tier", 0)});
  reader.Require("spriteItem", spriteItem);
  reader.BindAll("day", dailyItemUIs);
  reader.Bind("txtWeek", txtWeek_);
  if (dailyItems.size() != kDays * kWeeks || dailyItemUIs.size() != kDays)
    reader.Fail("needs seven days, and gifts for four weeks");
  reader.Handler("OnShowCoinPacks", [] { Prompts::OpenShop(PopupIapParams::TypePopup::COINS); });
  reader.Handler("OnShowGemPacks", [] { Prompts::OpenShop(PopupIapParams::TypePopup::GEMS); });
}

void PopupDailyGift::OnCreate() {
  Localization::Changed().Subscribe(this, [this] {
    if (isShowing) DrawSlots();
  });
}

void PopupDailyGift::OnDisable() { isShowing = isCollected = false; }

void PopupDailyGift::Show(Action claimed, std::function<void(bool)> closed) {
  // A call during a showing changes nothing, and its callbacks are dropped.
  if (isShowing) return;
  isShowing = true;
  SetActive(true);
  if (StoredFlag hasShown("first.hero3"); !hasShown) {
    hasShown = true;
    CurrentUser::main().saleHeroSchedule.OnResetTimer();
  }

  claimCallback = std::move(claimed);
  onClose = std::move(closed);
  // Runs a reset that is due, and tells the watch which day is being drawn.
  day_.HasDayChanged();
  ShowToday();
}

void PopupDailyGift::Update() {
  if (!day_.HasDayChanged()) return;
  // A gift taken before the change of day no longer counts for the video offer or the sale.
  isCollected = false;
  ShowToday();
}

void PopupDailyGift::ShowToday() {
  _giftId = DataManager::I().saveData.DailyGiftDay();
  // Days count from zero: day 9 is slot 2 of week 2.
  _giftUIId = _giftId % kDays;
  txtWeek_->SetKey("Gifts.Week", _giftId / kDays + 1);
  DrawSlots();
}

void PopupDailyGift::Back() {
  // Read before `SetActive(false)`, since `OnDisable` clears the flag.
  const bool offersSale = isCollected;
  if (claimCallback) claimCallback();
  SetActive(false);
  if (onClose) onClose(false);
  if (offersSale) Prompts::SaleOffer();
}

// The first claim takes today's gift and the second takes tomorrow's, as long as that lies in the
// same week; slot 6 has no successor. Any further claim gives a single coin.
void PopupDailyGift::OnClaim() {
  DataManager& data = DataManager::I();
  if (!data.isCollectDailyGift) {
    data.isCollectDailyGift = true;
    Hand(dailyItems.at(_giftId));
  } else if (!data.isCollectNextDailyGiftByAds && _giftUIId + 1 < kDays) {
    data.isCollectNextDailyGiftByAds = true;
    Hand(dailyItems.at(_giftId + 1));
  } else {
    Hand({TypeItem::COIN, 1});
  }
  // Set before the redraw, because `StateOf` shows the video offer only with this flag.
  isCollected = true;
  DrawSlots();
}

void PopupDailyGift::DrawSlots() {
  for (int slot = 0; slot < kDays; ++slot) {
    // Today's index less today's slot is the start of the week: for day 9 the ids run from 7 to
    // 13.
    const int id = _giftId - _giftUIId + slot;
    const DailyItem& gift = dailyItems.at(id);
    dailyItemUIs[slot]->Show(
        StateOf(slot), GetSpriteItem(id), gift.value, [this] { OnClaim(); },
        gift.typeItem == TypeItem::HERO_0);
  }
}

// With today in slot 2, slots 0 and 1 are claimed, and those from 4 on lie in the future. Slot 3
// is claimed once its gift has been taken by video; until then it offers the video only in the
// showing that took today's gift.
DailyItemUI::State PopupDailyGift::StateOf(int slot) const {
  using enum DailyItemUI::State;
  const DataManager& data = DataManager::I();
  if (slot < _giftUIId) return Claimed;
  if (slot == _giftUIId) return data.isCollectDailyGift ? Claimed : Claimable;
  if (slot > _giftUIId + 1) return Future;
  if (data.isCollectNextDailyGiftByAds) return Claimed;
  return isCollected ? ByVideo : Future;
}

std::string PopupDailyGift::GetSpriteItem(int id) const {
  const DailyItem& gift = dailyItems.at(id);
  if (gift.typeItem == TypeItem::STONE) return RankArt::spritesStone(gift.itemLevel);
  // The sprites must follow the order of `TypeItem`; `at` throws if one is missing at the end.
  return spriteItem.at(static_cast<size_t>(gift.typeItem));
}

}  // namespace ink
