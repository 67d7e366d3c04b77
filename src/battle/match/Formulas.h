#pragma once

#include "core/config/GameConfig.h"

namespace ink {

/// Critical hits, both in percent: how often they happen, and the share of the normal damage that they deal.
struct CritFigures {
  int critRate = 0;
  int critValue = 0;

  bool operator==(const CritFigures&) const = default;
};

/// The arithmetic of rewards, crits and power, free of any state. `GameManager` feeds it the player's
/// progress.
namespace Formulas {

/// The remotely tuned terms of a campaign level's coins.
struct CoinTerms {
  int base = 0;
  int perMap = 0;
  int perLevel = 0;
};

/// The number of a campaign position, from 0.
constexpr int LevelNumber(int level, int map) { return level + GameConfig::LEVELS_PER_MAP * map; }

int CampaignCoins(const CoinTerms& terms, int level, int map, bool isReplay);
/// The coins of a survival run that has beaten this many opponents.
int SurvivalCoins(int reward, int beaten);
/// 2 to 20 points: the most for a quick fight that ends unhurt.
int PvpWinScore(float fightTime, int hp, int maxHP);

int CritRate(int rank, float talent);
/// A hero's crit damage at level 0, on which features and talents take their bonus.
float HeroCritBase(int rank);
float HeroCritValue(int rank, int level, float featureBonus, float talent);
/// `bossGrade` is 0 on an ordinary level, 1 against a boss and 2 against a final boss.
int NpcCritRank(int totalLevel, int bossGrade);
float NpcCritValue(int totalLevel, int bossGrade);

int HeroPower(int damage, int maxHP, CritFigures crit);

}  // namespace Formulas
}  // namespace ink
