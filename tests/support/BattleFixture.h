#pragma once

#include "battle/InGameGUI.h"
#include "battle/InGameManager.h"
#include "battle/match/GameManager.h"
#include "core/match/SceneIndex.h"
#include "fight/BaseCharacter.h"
#include "support/GameFixture.h"

namespace ink {

/// The whole game, for tests that play in the battle scene.
class BattleFixture : public GameFixture {
 protected:
  BattleFixture() { StartAtMenu(); }

  /// Takes the words of the command `fight`, and ends as the fight is on.
  void Begin(const std::string& fight = "VERSUS 0,1,6 38,0,4") {
    Do("fight " + fight);
    WaitUntilFighting();
  }

  /// The same against an opponent who keeps still.
  void Spar(const std::string& fight = "VERSUS 0,1,6 38,0,4") {
    Do("fight " + fight);
    Foe().SetTraining(true);
    WaitUntilFighting();
  }

  void WaitUntilFighting() {
    if (!driver.WaitUntil([] { return Battle().isFighting; }, 10)) throw std::runtime_error("no fight began");
  }

  void WaitForMenus() {
    WaitFor([] { return Scenes::Current() == SceneIndex::MainScene; }, "the menus");
  }

  static InGameManager& Battle() { return InGameManager::I(); }
  static BaseCharacter& Hero() { return *Battle().Player(); }
  static BaseCharacter& Foe() { return *Battle().NPC(); }
  static GameManager& Match() { return GameManager::I(); }
  static std::vector<int> Slots() { return {Match().player, Match().player2, Match().player3}; }
};

}  // namespace ink
