/*
 * Reaches the result popups of the tournament, PVP and event modes by winning a real fight in
 * each. The samples differ in mode, opponent and popup name, and share `ReachResult` for the rest.
 */
#include "battle/InGameManager.h"
#include "battle/debug/VexoOptions.h"
#include "drive/Fight.h"
#include "drive/Samples.h"
#include "platform/scene/Scenes.h"

namespace ink {
namespace {

constexpr float kLongestScene = 15;

/// Wins a fight of that mode, and plays on until its result is shown.
void ReachResult(Driver& driver, GameMode mode, std::vector<int> opponents, std::string_view popup) {
  EnterFight(driver, mode, {0}, std::move(opponents));
  driver.WaitUntil([] { return InGameManager::I().isFighting; }, kLongestScene);
  VexoOptions::WinGame();
  // Looks the popup up afresh on each check, as it may not exist yet. One that exists but is
  // inactive does not count as shown.
  const auto isShown = [&] {
    const Node* node = Scenes::Root().Find(popup);
    return node && node->IsActive();
  };
  if (!driver.WaitUntil(isShown, kLongestScene)) throw std::runtime_error("the fight had no result");
}

}  // namespace

INK_DRIVE_SAMPLE(PopupWinTournament) {
  ReachResult(driver, GameMode::TOURNAMENT, {26}, "PopupWinTournament");
}

INK_DRIVE_SAMPLE(PopupWinPVP) { ReachResult(driver, GameMode::PVP, {71}, "PopupWinPVP"); }

INK_DRIVE_SAMPLE(PopupEndGameEventHelvik) {
  ReachResult(driver, GameMode::EVENT_HELVIK, {88}, "PopupEndGameEventHelvik");
}

}  // namespace ink
