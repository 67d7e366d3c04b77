#include "shell/fight/FightTitle.h"

#include <algorithm>
#include <array>

#include "core/match/PlayState.h"
#include "core/save/DataManager.h"
#include "platform/text/Localization.h"

namespace ink {

std::string FightTitle(int level, int map) {
  static constexpr std::array nameRound{"Tournament.Round", "Tournament.Quarter", "Tournament.Semi",
                                        "Tournament.Final"};
  switch (PlayState::I().gameMode) {
    case GameMode::VERSUS: return FormatText("{0} {1}-{2}", Localize("Heroes.Level"), map + 1, level + 1);
    case GameMode::TOURNAMENT: {
      const int round =
          std::clamp(DataManager::I().tournamentData.roundCurrent, 0, TournamentData::kPlayedRounds - 1);
      return ToUpper(Localize(nameRound[static_cast<size_t>(round)]));
    }
    default: return Localize("Common.Fight");
  }
}

}  // namespace ink
