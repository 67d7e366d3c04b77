/*
 * Sets the game mode, and for the versus screen the level too, before switching to the view. The
 * reward is reached by playing: a fight is entered, won and waited out.
 */
#include "battle/InGameManager.h"
#include "battle/debug/VexoOptions.h"
#include "battle/match/GameManager.h"
#include "drive/Fight.h"
#include "drive/Samples.h"
#include "gui/views/ViewManager.h"

namespace ink {

INK_DRIVE_SAMPLE(ArcadeView) {
  GameMode& mode = GameManager::I().gameMode;
  // A survival mode that is already set stays; any other mode becomes arcade.
  if (mode != GameMode::SURVIVAL) mode = GameMode::ARCADE;
  ViewManager::SwitchView(ViewIndex::ArcadeView);
}

INK_DRIVE_SAMPLE(UnlockFighterView) {
  GameManager::I().gameMode = GameMode::ARCADE;
  ViewManager::SwitchToTemplate("UnlockFighterView");
}

INK_DRIVE_SAMPLE(VersusView) {
  GameManager& match = GameManager::I();
  if (match.gameMode != GameMode::TRANING) match.gameMode = GameMode::VERSUS;
  PlayState& play = PlayState::I();
  // A negative choice becomes 0 and a choice already made stays. Both are settled before
  // `SetNPCThisLevel` is called.
  play.MapSelected() = std::max(play.MapSelected(), 0);
  play.LevelSelected() = std::max(play.LevelSelected(), 0);
  match.SetNPCThisLevel();
  ViewManager::SwitchView(ViewIndex::VersusView);
}

INK_DRIVE_SAMPLE(RewardView) {
  EnterFight(driver, GameMode::ARCADE, {0}, {38});
  driver.WaitUntil([] { return InGameManager::I().isFighting; }, 10);
  VexoOptions::WinGame();
  driver.WaitUntil([] { return ViewManager::CurrentIndex() == ViewIndex::RewardView; }, 15);
}

}  // namespace ink
