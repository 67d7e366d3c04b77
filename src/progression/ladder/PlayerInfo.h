#pragma once

#include <string>
#include <vector>

namespace ink {

/// One entry of the ladder: a generated player, or the player's own.
struct PlayerInfo {
  /// Makes the player's stored entry fit to use; an avatar that does not exist gives way to the first.
  bool Repair();

  std::string name;
  /// The country, in lower case.
  std::string code;
  /// The portrait: a computer fighter for a bot, a hero for the player.
  int iconId = 0;
  /// Which of that hero's avatars the player shows.
  int iconLevel = 0;
  /// Who fights: a computer fighter for a bot, a hero for the player.
  int heroId = 0;
  int heroRank = 0;
  int score = 0;
  /// The place, 1 being the best; 0 for a bot that has not been numbered yet.
  int pvpTop = 0;
  bool isPlayer = false;

  void Fields(auto& field) {
    field("name", name);
    field("code", code);
    field("iconId", iconId);
    field("iconLevel", iconLevel);
    field("heroId", heroId);
    field("heroRank", heroRank);
    field("score", score);
    field("pvpTop", pvpTop);
    field("isPlayer", isPlayer);
  }
};

/// The bots, as they are stored.
struct FLBTable {
  /// Highest score first; equal scores keep their order.
  void Sort();
  /// False when a stored table is empty, repeats a name or holds a fighter that does not exist.
  bool Repair();

  std::vector<PlayerInfo> playerInfos;

  void Fields(auto& field) { field("playerInfos", playerInfos); }
};

}  // namespace ink
