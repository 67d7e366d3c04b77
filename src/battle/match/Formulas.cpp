/*
 * Computes coins, scores, crit figures and hero power from its arguments and fixed constants
 * alone. The crit functions share one base value and, for heroes, one rank curve, so a change to
 * either moves several results at once.
 */
#include "battle/match/Formulas.h"

#include "platform/base/Math.h"
#include "platform/base/Saturate.h"

namespace ink::Formulas {
namespace {

/// The crit damage, in percent, that every fighter starts from.
constexpr float kBaseCrit = 110;

// Rank 0 gives 1, rank 1 gives 1.15 and rank 2 about 1.34.
float RankFactor(int rank) { return 1 + 0.15f * std::pow(static_cast<float>(rank), 1.2f); }

/// 1 to `best` points for a share from 0 to 1.
float Points(float share, int best) { return static_cast<float>(best - 1) * Clamp01(share) + 1; }

}  // namespace

int CampaignCoins(const CoinTerms& terms, int level, int map, bool isReplay) {
  constexpr float kReplayShare = 0.2f;
  // The 64-bit products cannot overflow before Saturate brings the sum back to int. The map counts
  // twice, through perMap and within the level number.
  const int coins = Saturate(terms.base + std::int64_t{terms.perMap} * map +
                             std::int64_t{terms.perLevel} * LevelNumber(level, map));
  // Rounded up, so a replay of a 101-coin level pays 21.
  return isReplay ? TruncateToInt(std::ceil(static_cast<float>(coins) * kReplayShare)) : coins;
}

int SurvivalCoins(int reward, int beaten) {
  if (beaten <= 0) return 0;
  // One win pays half the reward; two, three and four pay 2, 4 and 6 times it.
  return beaten == 1 ? reward / 2 : SaturatingMultiply(reward, 2 * beaten - 2);
}

int PvpWinScore(float fightTime, int hp, int maxHP) {
  constexpr float kQuickFight = 60;
  constexpr float kSlowFight = 300;
  constexpr int kLowHp = 50;
  // Both differences are negative: 60 seconds gives 1, 180 gives 0.5 and 300 gives 0. Points
  // clamps anything beyond.
  const float speed = (fightTime - kSlowFight) / (kQuickFight - kSlowFight);
  // The test avoids a division by zero. With maxHP 250, 150 hit points give 0.5.
  const float health =
      maxHP == kLowHp ? 0 : static_cast<float>(hp - kLowHp) / static_cast<float>(maxHP - kLowHp);
  return TruncateToInt(Points(speed, GameConfig::PVP_TIME_SCORE_MAX) +
                       Points(health, GameConfig::PVP_HP_SCORE_MAX));
}

// Here talent is in percentage points: rank 3 with 4.6 gives 7 + 5 = 12.
int CritRate(int rank, float talent) { return 2 * rank + 1 + RoundToInt(talent); }

float HeroCritBase(int rank) { return kBaseCrit * RankFactor(rank); }

float HeroCritValue(int rank, int level, float featureBonus, float talent) {
  constexpr float kPerLevel = 2.5f;
  // Here talent is a share of the level 0 value. Rank 0, level 10, no feature bonus and talent 0.1
  // give 135 + 11 = 146.
  return (kBaseCrit + kPerLevel * static_cast<float>(level)) * RankFactor(rank) + featureBonus +
         HeroCritBase(rank) * talent;
}

int NpcCritRank(int totalLevel, int bossGrade) {
  constexpr int kLevelsPerRank = 5;
  constexpr int kHighestRank = 10;
  // The cap applies before the boss bonus, so a final boss can reach 14. Level 37 with grade 1
  // gives 7 + 2 = 9.
  return std::min(totalLevel / kLevelsPerRank, kHighestRank) + 2 * bossGrade;
}

float NpcCritValue(int totalLevel, int bossGrade) {
  constexpr float kPerLevel = 5;
  constexpr float kHighest = 300;
  constexpr float kPerBossGrade = 20;
  // The level part reaches its cap at level 38, and boss grades add to it beyond that.
  return std::min(kBaseCrit + kPerLevel * static_cast<float>(totalLevel), kHighest) +
         kPerBossGrade * static_cast<float>(bossGrade);
}

int HeroPower(int damage, int maxHP, CritFigures crit) {
  const auto rate = static_cast<float>(crit.critRate);
  const auto value = static_cast<float>(std::max(crit.critValue, 100));
  // The average damage of a hit: rate 20, value 150 and damage 100 give 110. With 400 maxHP the
  // score is then 293 and the power 610.
  const float meanDamage = (rate / 100 * (value / 100 - 1) + 1) * static_cast<float>(damage);
  const float score = (1.5f * rate + 0.5f * value) + (0.25f * static_cast<float>(maxHP) + meanDamage * 0.8f);
  return RoundToInt(score / 1.2f * 2.5f);
}

}  // namespace ink::Formulas
