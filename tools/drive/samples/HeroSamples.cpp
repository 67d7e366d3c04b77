/*
 * Shows the dialogs about heroes and their power, each filled with fixed sample values. They are
 * shown directly, except that the rank dialog first has the driver open the screen beneath it.
 */
#include "drive/Samples.h"
#include "gui/dialogs/DialogManager.h"
#include "progression/heroes/HeroDialogParams.h"

namespace ink {

INK_DRIVE_SAMPLE(ShowPower) { DialogManager::I().ShowPower(12480, 1360); }

/// Over the heroes' screen, where the player opens it.
INK_DRIVE_SAMPLE(InforRankDialog) {
  driver.Run("open ShopView");
  DialogManager::Show(DialogIndex::PopupInforRank, InforRankParams{9});
}

INK_DRIVE_SAMPLE(PopupRankup) { DialogManager::Show(DialogIndex::PopupRankup, PopupRankupParams{0}); }

INK_DRIVE_SAMPLE(PopupUnlock) { DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{.ID = 12}); }

// Takes the same parameter type as `PopupUnlock`; the flag is what marks the unlocking by ads.
INK_DRIVE_SAMPLE(PopupUnlockHeroByAds) {
  DialogManager::Show(DialogIndex::PopupUnlockByAds, PopupUnlockParams{.ID = 6, .isUnlockbyAds = true});
}

INK_DRIVE_SAMPLE(PopupShowCardHero) {
  DialogManager::Show(DialogIndex::PopupShowCardHero,
                      PopupShowCardHeroParams{.ID = 2, .value = 3, .isX2 = true});
}

}  // namespace ink
