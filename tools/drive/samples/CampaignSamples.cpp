#include "core/save/DataManager.h"
#include "drive/Samples.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/views/ViewManager.h"
#include "shell/fight/Boosters.h"

namespace ink {
namespace {

/// Puts the cursor on the furthest level reached, unless a level has been chosen.
void ChooseLevel() {
  GameManager::I().gameMode = GameMode::VERSUS;
  PlayState& play = PlayState::I();
  if (play.MapSelected() < 0) play.MapSelected() = DataManager::I().MapCurrent;
  if (play.LevelSelected() < 0) play.LevelSelected() = DataManager::I().LevelCurrent;
  GameManager::I().SetNPCThisLevel();
}

}  // namespace

INK_DRIVE_SAMPLE(BoosterDialog) {
  ChooseLevel();
  DialogManager::Show(DialogIndex::BoosterDialog);
}

INK_DRIVE_SAMPLE(BuyBoosterDialog) {
  ChooseLevel();
  DialogManager::Show(DialogIndex::BuyBoosterDialog, BuyBoosterParams{BoosterType::HP});
}

/// As a player comes to it: from the campaign's map, by way of the pre-fight dialog, after reading it.
INK_DRIVE_SAMPLE(PrepareFightView) {
  ChooseLevel();
  ViewManager::SwitchBehindCover(ViewIndex::SelectLevelView);
  WaitUncovered(driver);
  DialogManager::Show(DialogIndex::BoosterDialog);
  driver.Wait(1);
  driver.Run("tap OnNext");
}

INK_DRIVE_SAMPLE(StoryModeView) {
  ChooseLevel();
  ViewManager::SwitchView(ViewIndex::StoryModeView);
}

}  // namespace ink
