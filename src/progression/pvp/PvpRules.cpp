#include "progression/pvp/PvpRules.h"

#include <algorithm>

#include "core/config/GameConfig.h"
#include "core/heroes/TeamSlots.h"
#include "platform/base/Random.h"
#include "progression/heroes/Team.h"
#include "progression/ladder/FLeaderBoardManager.h"

namespace ink {
namespace {

constexpr int kPlaceScatter = 5;
constexpr int kLastPlace = 5000;

}  // namespace

int PvpRules::LevelOfRoll(int roll) {
  int level = 0;
  while ((roll -= level) > 0 && level < GameConfig::LEVELS_PER_MAP - 1) ++level;
  return level;
}

int PvpRules::ShownPlace(const PlayerInfo& opponent, int playerPlace) {
  constexpr int kTableEnd = FLeaderBoardManager::kBotCount;
  if (playerPlace <= kTableEnd) return opponent.pvpTop;
  const int nearby = SaturatingAdd(playerPlace, Random::Range(-kPlaceScatter, kPlaceScatter + 1));
  return std::clamp(nearby, kTableEnd + 1, kLastPlace);
}

void PvpRules::LendFirstSlot(int hero) {
  TeamSlots team;
  team.ReturnParkedHero();
  // An empty slot cannot be parked, and would keep the borrowed hero; the leader moves up into it.
  if (team.player < 0) Team::Put(1, Team::Leader());
  team.playerCache = team.player;
  team.player = hero;
}

}  // namespace ink
