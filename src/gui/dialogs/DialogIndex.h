#pragma once

#include <string_view>

#include "platform/base/Enum.h"

namespace ink {

/// The numbers of the stacked dialogs.
INK_ENUM(DialogIndex, None = -1, MessageDialog = 2, ExitGameDialog, BuyBrellDialog = 5,
         MessageWithOptionDialog, BuyDiamondDialog, BuyStarterPackDialog, YesNoDialog, BoosterDialog,
         AchievementDialog, RatingDialog = 20, NoelPackDialog = 22, NoelGiftDialog, PopupShowReward, PopupIAP,
         PopupBuyPacks, PopupConvert, PopupRemoveAds, PopupPackMoney, PopupCardHeroSale, PopupPackChap1,
         PopupUnlock, PopupInforRank, PopupSuperSale, PopupHeroSale, PopupShowCardHero, MessageShopViewDialog,
         BuyBoosterDialog, SettingView, PackCombo, PopupRankup, PopupLife, PopupTicketSpin, popupTalent,
         OnlineAndFreeDialog, DialogBigBank, PopupComboPelgrin, PopupInfinity, PopupRemoveVideoAd,
         PopupComboLegend, PopupTournamentUnlock, PopupPvPUnlockNew, PopupUnlockByAds);

/// The name of the dialog's template in "ui/Dialog"; empty for a number that cannot be opened.
std::string_view TemplateName(DialogIndex dialog);

}  // namespace ink
