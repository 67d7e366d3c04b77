#pragma once

#include <vector>

#include "platform/base/Enum.h"

namespace ink {

/// The round that the player is in, or how the run ended.
INK_ENUM(ETounamentRound, Round_1_16, Round_1_8, Round_1_4, Round_Final, Completed, Lose);

/// One slot of the bracket: a team of three computer fighters, or the player's.
struct TournamentNodeData {
  static constexpr int kEmpty = -1;

  int CharId = kEmpty;
  int CharId2 = kEmpty;
  int CharId3 = kEmpty;
  bool isWin = false;
  bool isUser = false;

  void Fields(auto& field) {
    field("CharId", CharId);
    field("CharId2", CharId2);
    field("CharId3", CharId3);
    field("isWin", isWin);
    field("isUser", isUser);
  }
};

/// Slots 2k and 2k + 1 meet. The player sits in slot 0.
struct TournamentRoundData {
  /// The round has been reached.
  bool unlock = false;
  std::vector<TournamentNodeData> nodes;

  void Fields(auto& field) {
    field("unlock", unlock);
    field("nodes", nodes);
  }
};

/// The knockout bracket: four rounds of 16, 8, 4 and 2 teams, and a fifth that holds the champion.
struct TournamentData {
  static constexpr int kPlayedRounds = 4;

  /// An empty bracket.
  TournamentData();

  ETounamentRound ERoundCurrent() const { return static_cast<ETounamentRound>(roundCurrent); }

  /// Draws a new bracket.
  void Reset();
  /// Moves the player on and decides the round's other matches. A finished bracket stays as it is.
  void Win();
  /// Knocks the player out and plays the rest of the bracket.
  void Lose();
  /// Checks a record that was read, and adds the champion's round to one of four. False when it cannot be
  /// played.
  bool Repair();

  bool playerWin = false;
  /// The value of an `ETounamentRound`.
  int roundCurrent = 0;
  std::vector<TournamentRoundData> rounds;

  void Fields(auto& field) {
    field("playerWin", playerWin);
    field("roundCurrent", roundCurrent);
    field("rounds", rounds);
  }

 private:
  void PlayCurrentRound(bool firstSlotWins);
};

}  // namespace ink
