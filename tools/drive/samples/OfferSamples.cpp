/*
 * Shows the offer popups. Two are given their content as parameters, while the three sales first
 * reset the timer of their schedule in `CurrentUser` and are then shown by template name.
 */
#include "core/time/CurrentUser.h"
#include "drive/Samples.h"
#include "economy/offers/OfferParams.h"
#include "gui/dialogs/DialogManager.h"

namespace ink {

INK_DRIVE_SAMPLE(PopupCardHeroSale) {
  DialogManager::Show(DialogIndex::PopupCardHeroSale, PopupCardHeroSaleParams{21});
}

INK_DRIVE_SAMPLE(PopupPackChap1) {
  DialogManager::Show(DialogIndex::PopupPackChap1, PopupPackChapterParams{2});
}

INK_DRIVE_SAMPLE(PopupHeroSale) {
  CurrentUser::main().saleHeroSchedule.OnResetTimer();
  DialogManager::ShowTemplate("PopupHeroSale");
}

INK_DRIVE_SAMPLE(PopupSalePrandel) {
  CurrentUser::main().prandelPackSchedule.OnResetTimer();
  DialogManager::ShowTemplate("PopupSalePrandel");
}

INK_DRIVE_SAMPLE(PopupSuperOffer) {
  // Schedule and popup go by different names here.
  CurrentUser::main().x2SuperSaleSchedule.OnResetTimer();
  DialogManager::ShowTemplate("PopupSuperOffer");
}

}  // namespace ink
