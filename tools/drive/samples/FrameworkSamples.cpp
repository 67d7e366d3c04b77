/*
 * Opens the general dialogs with sample texts and amounts, mostly by one direct call. The tooltip
 * goes through the driver's own commands instead, as a player's taps would.
 */
#include "drive/Samples.h"
#include "economy/grants/Item.h"
#include "gui/Prompts.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/MessageParams.h"
#include "platform/text/Localization.h"

namespace ink {

INK_DRIVE_SAMPLE(MessageDialog) { Prompts::Message(Localize("Tutorial.UpdateGame")); }
INK_DRIVE_SAMPLE(MessageWithOptionDialog) { Prompts::NotEnoughGems(); }
INK_DRIVE_SAMPLE(MessageShopViewDialog) { Prompts::NotEnoughFragments(3, 10); }
INK_DRIVE_SAMPLE(YesNoDialog) {
  DialogManager::Show(DialogIndex::YesNoDialog, YesNoDialogParams{Localize("Exit.Question")});
}
INK_DRIVE_SAMPLE(WarningDialog) { DialogManager::I().ShowWarning(Localize("Other.NotEnoughGem")); }
/// As the player meets it: a talent of the wheel explained.
INK_DRIVE_SAMPLE(ToolTip) {
  // The order matters: the tap needs the popup on screen, so the popup is opened first and given a
  // wait to settle.
  driver.Run("open PopupTalent");
  driver.Wait(1);
  driver.Run("tap OnClick");
}
INK_DRIVE_SAMPLE(PopupLanguage) { DialogManager::I().ShowPopupLanguage({}); }
INK_DRIVE_SAMPLE(BuyBrellDialog) { Item{TypeItem::COIN, 2500}.ShowGrant("Sample", true); }

}  // namespace ink
