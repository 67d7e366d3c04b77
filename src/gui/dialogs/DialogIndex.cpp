/*
 * Maps a dialog number to the template that DialogManager spawns; a number without a case of its
 * own uses its enumerator's name, so MessageDialog gives "MessageDialog".
 */
#include "gui/dialogs/DialogIndex.h"

namespace ink {

std::string_view TemplateName(DialogIndex dialog) {
  using enum DialogIndex;
  switch (dialog) {
    // For an empty name the pool returns null, and DialogManager logs the enumerator's name
    // instead.
    case None:
    case BuyDiamondDialog:
    case NoelGiftDialog:
    case PopupSuperSale:
    case PopupHeroSale: return {};
    case PopupBuyPacks: return "BuyPackDialog";
    case PopupInforRank: return "InforRankDialog";
    case popupTalent: return "PopupTalent";
    case DialogBigBank: return "PiggyBankDialog";
    case PopupInfinity: return "PopupComboInfinity";
    case PopupTournamentUnlock: return "PopupUnlockTournament";
    case PopupPvPUnlockNew: return "PopupUnlockPvP";
    default: return ToString(dialog);
  }
}

}  // namespace ink
