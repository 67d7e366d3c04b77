/*
 * Opens the shop's dialogs with sample content: a starter pack, an epic chest and the shop at its
 * chests.
 */
#include "drive/Samples.h"
#include "economy/grants/BuyPackDialogParams.h"
#include "economy/grants/RewardParams.h"
#include "gui/Prompts.h"
#include "gui/dialogs/DialogManager.h"

namespace ink {

INK_DRIVE_SAMPLE(BuyPackDialog) {
  DialogManager::Show(DialogIndex::PopupBuyPacks, BuyPackDialogParams::OnGetStarterPack("Sample"));
}

INK_DRIVE_SAMPLE(PopupShowReward) {
  RewardParams chest;
  // Fills the parameters in place, so it has to come before `Show`.
  chest.OnGetEpicData();
  DialogManager::Show(DialogIndex::PopupShowReward, chest);
}

INK_DRIVE_SAMPLE(PopupIAP) { Prompts::OpenShop(PopupIapParams::TypePopup::CHEST); }

}  // namespace ink
