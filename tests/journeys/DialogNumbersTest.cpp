#include "gui/dialogs/DialogManager.h"
#include "platform/scene/Template.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

class DialogNumbers : public GameFixture {};

// The numbers by which the game asks for a dialog, and the dialog class that each must bring up; an empty
// class is a number that opens nothing. A number that led to another dialog's template would open the wrong
// screen with the caller's record, which that screen does not read.
TEST_F(DialogNumbers, EachNumberOpensItsOwnDialogOrNothing) {
  using enum DialogIndex;
  const std::pair<DialogIndex, const char*> kDialogs[] = {
      {MessageDialog, "MessageDialog"},
      {ExitGameDialog, "ExitGameDialog"},
      {BuyBrellDialog, "BuyBrellDialog"},
      {MessageWithOptionDialog, "MessageWithOptionDialog"},
      {BuyDiamondDialog, ""},
      {BuyStarterPackDialog, "BuyStarterPackDialog"},
      {YesNoDialog, "YesNoDialog"},
      {BoosterDialog, "BoosterDialog"},
      {AchievementDialog, "AchievementDialog"},
      {RatingDialog, "RatingDialog"},
      {NoelPackDialog, "NoelPackDialog"},
      {NoelGiftDialog, ""},
      {PopupShowReward, "PopupShowReward"},
      {PopupIAP, "PopupIAP"},
      {PopupBuyPacks, "BuyPackDialog"},
      {PopupConvert, "PopupConvert"},
      {PopupRemoveAds, "PopupRemoveAds"},
      {PopupPackMoney, "PopupPackMoney"},
      {PopupCardHeroSale, "PopupCardHeroSale"},
      {PopupPackChap1, "PopupPackChap1"},
      {PopupUnlock, "PopupUnlock"},
      {PopupInforRank, "InforRankDialog"},
      {PopupSuperSale, ""},
      {PopupHeroSale, ""},
      {PopupShowCardHero, "PopupShowCardHero"},
      {MessageShopViewDialog, "MessageShopViewDialog"},
      {BuyBoosterDialog, "BuyBoosterDialog"},
      {SettingView, "SettingView"},
      {PackCombo, "PopupCombo"},
      {PopupRankup, "PopupRankup"},
      {PopupLife, "PopupLife"},
      {PopupTicketSpin, "PopupTicketSpin"},
      {popupTalent, "PopupTalent"},
      {OnlineAndFreeDialog, "OnlineAndFreeDialog"},
      {DialogBigBank, "PopupPiggybank"},
      {PopupComboPelgrin, "PopupComboPelgrin"},
      {PopupInfinity, "PopupComboInfinity"},
      {PopupRemoveVideoAd, "PopupRemoveVideoAd"},
      {PopupComboLegend, "PopupComboLegend"},
      {PopupTournamentUnlock, "PopupUnlockNewFeature"},
      {PopupPvPUnlockNew, "PopupUnlockNewFeature"},
      {PopupUnlockByAds, "PopupUnlockHeroByAds"},
  };
  EXPECT_EQ(std::size(kDialogs), EnumMembers<DialogIndex>().size() - 1) << "a number is missing here";

  StartAtMenu();
  for (const auto& [number, dialog] : kDialogs) {
    const std::string_view name = TemplateName(number);
    if (!*dialog) {
      EXPECT_EQ(name, "") << ToString(number);
      continue;
    }
    ASSERT_TRUE(Template::Exists("ui/Dialog/" + std::string(name))) << ToString(number);
    EXPECT_EQ(Template::Load("ui/Dialog/" + std::string(name)).Root().tag, dialog) << ToString(number);
  }

  // Opened with nothing, the dialogs that can be shown so stand on the stack; the others open nothing.
  for (const DialogIndex number : {MessageDialog, YesNoDialog, SettingView, PackCombo, DialogBigBank,
                                   PopupTournamentUnlock, BuyDiamondDialog, PopupHeroSale}) {
    while (DialogManager::IsAnyShown()) DialogManager::Hide();
    const char* dialog =
        std::ranges::find(kDialogs, number, &std::pair<DialogIndex, const char*>::first)->second;
    if (!*dialog) ExpectError("Not found " + std::string(ToString(number)));
    DialogManager::Show(number);
    Wait(0.5f);
    const std::vector<std::string> open = Dialogs();
    EXPECT_EQ(open.empty() ? "" : open.back(), dialog) << ToString(number);
  }
}

}  // namespace
}  // namespace ink
