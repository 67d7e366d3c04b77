/*
 * Builds the heading of a fight from the current game mode.
 */
#include "shell/fight/FightTitle.h"

#include "core/match/PlayState.h"
#include "core/save/DataManager.h"
#include "core/save/TournamentRounds.h"
#include "platform/text/Localization.h"

namespace ink {

// Both numbers count from zero and matter only in the campaign: level 4 of map 0 ends in "1-5".
std::string FightTitle(int level, int map) {
  switch (PlayState::I().gameMode) {
    case GameMode::VERSUS: return FormatText("{0} {1}-{2}", Localize("Heroes.Level"), map + 1, level + 1);
    case GameMode::TOURNAMENT:
      return ToUpper(Localize(TournamentRound::At(DataManager::I().tournamentData.roundCurrent).nameKey));
    default: return Localize("Common.Fight");
  }
}

}  // namespace ink
