#pragma once

#include "battle/match/GameManager.h"
#include "core/time/CurrentUser.h"
#include "gui/views/ViewManager.h"
#include "support/GameFixture.h"

namespace ink {

/// The game on its main menu, with ways to set a campaign's progress.
class CampaignFixture : public GameFixture {
 protected:
  void SetUp() override { StartAtMenu(); }

  /// Wins every Easy level before this one with three stars.
  static void Reach(int chapter, int level) {
    const int reached = GameManager::GetLevelCurrent(level, chapter);
    for (int number = 0; number <= reached; ++number) {
      const int map = number / GameConfig::LEVELS_PER_MAP;
      const int index = number % GameConfig::LEVELS_PER_MAP;
      Saved().OnUnlockedLevel(index, 0, map);
      if (number == reached) break;
      Saved().SetCompletedLevel(index, 0, map);
      for (int star = 0; star < GameConfig::STARS_PER_LEVEL; ++star)
        Saved().SetStarLevel(index, 0, map, star);
    }
    Saved().MapCurrent = chapter;
    Saved().LevelCurrent = level;
  }

  void Open(ViewIndex view) {
    ViewManager::SwitchView(view);
    WaitFor(ToString(view));
    Wait(0.4f);
  }

  /// Chapter and level.
  static std::pair<int, int> Cursor() {
    return {PlayState::I().MapSelected(), PlayState::I().LevelSelected()};
  }
  static GameManager& Match() { return GameManager::I(); }
  static LifeSystemTask& Lives() { return CurrentUser::main().lifeSystem; }
};

}  // namespace ink
