#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "core/save/TournamentData.h"

namespace ink {

/// What the screens say of a round of the tournament, and what winning it pays.
struct TournamentRound {
  /// A number outside the bracket stands for the nearest round.
  static TournamentRound At(int round) {
    static constexpr std::array<TournamentRound, TournamentData::kPlayedRounds> kRounds{
        {{"Tournament.Round", 30},
         {"Tournament.Quarter", 50},
         {"Tournament.Semi", 70},
         {"Tournament.Final", 100}}};
    return kRounds[static_cast<size_t>(std::clamp(round, 0, TournamentData::kPlayedRounds - 1))];
  }

  std::string_view nameKey;
  int gems = 0;
};

}  // namespace ink
