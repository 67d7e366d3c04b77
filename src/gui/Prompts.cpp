/*
 * Gathers the messages and offers that are shown as dialogs. The shortage prompts for coins and
 * gems go through NotEnough, which joins a localized text with one option button, and their button
 * opens the matching shop panel. The offers for removing ads and for the infinity combo consult
 * flags in Prefs first and show nothing when there is nothing left to offer.
 */
#include "gui/Prompts.h"

#include "core/heroes/RandomPicks.h"
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/MessageParams.h"
#include "gui/views/ViewManager.h"
#include "platform/system/Prefs.h"
#include "platform/text/Localization.h"

namespace ink::Prompts {
namespace {

// The item's key is localized first and then set into the sentence, so callers pass a key and not
// a finished name.
std::string Shortage(std::string_view itemKey) { return Localize("Heroes.NotiValue", Localize(itemKey)); }

void MessageWithOption(std::string text, std::string label, Action option) {
  DialogManager::Show(
      DialogIndex::MessageWithOptionDialog,
      MessageWithOptionDialogParams{
          .msg = std::move(text), .OnOptionButton = std::move(option), .option = std::move(label)});
}

// The two offers follow one another: the video offer comes up only once the first flag is no
// longer 0, and None means that both are done.
DialogIndex NextRemoveAdsOffer() {
  if (Prefs::GetInt("OnBuyPackRemoveAds") == 0) return DialogIndex::PopupRemoveAds;
  return Prefs::GetInt("PopupRemoveVideoAd") == 0 ? DialogIndex::PopupRemoveVideoAd : DialogIndex::None;
}

}  // namespace

void Message(std::string text) {
  DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams{std::move(text)});
}

void OpenShop(PopupIapParams::TypePopup panel) {
  DialogManager::Show(DialogIndex::PopupIAP, PopupIapParams{panel});
}

void NotEnough(std::string_view itemKey, Action option, std::string_view optionKey) {
  MessageWithOption(Shortage(itemKey), Localize(optionKey), std::move(option));
}

void NotEnoughCoins(std::string_view optionKey) {
  NotEnough(
      "Heroes.Coin", [] { OpenShop(PopupIapParams::TypePopup::COINS); }, optionKey);
}

void NotEnoughGems(std::string_view optionKey) {
  NotEnough(
      "Heroes.Gem", [] { OpenShop(PopupIapParams::TypePopup::GEMS); }, optionKey);
}

// Fragments have a dialog of their own, which gets the numbers held and needed along with the
// shortage text.
void NotEnoughFragments(int held, int needed) {
  DialogManager::Show(DialogIndex::MessageShopViewDialog,
                      MessageShopViewDialogParams{held, needed, Shortage("Heroes.Fragment")});
}

void LockedFeature(int level, int chapter, const std::string& feature) {
  // The option button leads to the map view.
  MessageWithOption(Localize("Other.WarningFeature", level, chapter, feature), ToUpper(Localize("Heroes.Go")),
                    [] { ViewManager::SwitchBehindCover(ViewIndex::SelectMapView); });
}

void SaleOffer(DialogIndex combo) {
  const int pick = RandomPicks::RandomSalePack();
  // Pick 0 is the offer to remove ads, 1 the money pack, and any other number the caller's combo.
  // With pick 0 and both ad offers done, no dialog appears.
  pick == 0 ? RemoveAdsOffer() : DialogManager::Show(pick == 1 ? DialogIndex::PopupPackMoney : combo);
}

bool IsRemoveAdsLeft() { return NextRemoveAdsOffer() != DialogIndex::None; }

void RemoveAdsOffer() {
  // Keeps None, which stands for no offer, from being passed on as a dialog to show.
  if (IsRemoveAdsLeft()) DialogManager::Show(NextRemoveAdsOffer());
}

void InfinityOffer() {
  if (Prefs::GetInt("PopupComboInfinity") == 0) DialogManager::Show(DialogIndex::PopupInfinity);
}

bool IsChestWaiting() {
  const DataManager& data = DataManager::I();
  // One reason is enough: a common chest that is not counting down, or a key of either kind. While
  // it counts down, 0 common keys and 1 epic key still give true.
  return !CurrentUser::main().commonChestSchedule.IsCounDown() || data.commonkey() > 0 || data.epickey() > 0;
}

}  // namespace ink::Prompts
