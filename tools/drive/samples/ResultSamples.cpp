/*
 * Shows the popups that belong to a fight, over a fight that is really running. Most samples share
 * `EnterCampaignFight`, which sets up the campaign level, the fight and a training opponent before
 * the popup is asked for; the pause enters a PVP fight of its own.
 */
#include "battle/InGameGUI.h"
#include "battle/InGameManager.h"
#include "core/save/DataManager.h"
#include "drive/Fight.h"
#include "drive/Samples.h"
#include "fight/BaseCharacter.h"
#include "gui/Popup.h"
#include "gui/views/ViewManager.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

/// A quiet fight with no interstitial due, far enough into the campaign for the piggy bank to take part.
void EnterCampaignFight(Driver& driver) {
  constexpr int kLevel = 3;
  // A save whose total level is already 3 or more keeps its progress.
  if (DataManager::I().TotalLevel() < kLevel) DataManager::I().LevelCurrent = kLevel;
  EnterFight(driver, GameMode::VERSUS, {0, 1, 6}, {3, 4, 5});
  driver.WaitUntil([] { return InGameManager::I().isFighting; }, 10);
  InGameManager::I().NPC()->SetTraining(true);
  AdsManager::I().OnResetTimer();
}

}  // namespace

INK_DRIVE_SAMPLE(PopupWin) {
  EnterCampaignFight(driver);
  // Set before `ShowWin`, so that the cards are in place when the win is shown.
  InGameGUI::I().ListHeroLuckyCard = {{.IDHero = 4, .value = 2}, {.IDHero = 12, .value = 2}};
  ViewManager::I().ShowWin();
}

INK_DRIVE_SAMPLE(PopupLose) {
  EnterCampaignFight(driver);
  ViewManager::I().ShowLose();
}

INK_DRIVE_SAMPLE(PopupRevive) {
  EnterCampaignFight(driver);
  ViewManager::I().ShowRevive();
}

INK_DRIVE_SAMPLE(PopupLuckyCard) {
  EnterCampaignFight(driver);
  // The popup is created under the `popups` node of the fight's interface, so the fight has to be
  // entered first.
  Popup::Create("PopupLuckyCard", *InGameGUI::I().GetNode().Find("popups")).Show();
}

INK_DRIVE_SAMPLE(PopupFreeSpin) {
  EnterCampaignFight(driver);
  Popup::Create("PopupFreeSpin", *InGameGUI::I().GetNode().Find("popups")).Show();
}

INK_DRIVE_SAMPLE(PopupPausePVP) {
  EnterFight(driver, GameMode::PVP, {0}, {71});
  InGameGUI::I().OnPause();
}

}  // namespace ink
