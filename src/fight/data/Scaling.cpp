/*
 * Computes hit points and damage for both sides. A hero's figure grows by powers of its rank and
 * level, then takes its bonus and talent. The computer's depends on a `Challenge`, a snapshot of
 * the play state whose mode picks the formula: ladder and tournament scale the player's figure,
 * and the other modes do not look at it. Apart from the chance in a ladder figure, the formulas
 * work on their arguments alone.
 */
#include "fight/data/Scaling.h"

#include <array>

#include "battle/match/GameManager.h"
#include "core/save/DataManager.h"
#include "fight/arena/Arena.h"
#include "platform/base/Random.h"
#include "platform/base/Saturate.h"

namespace ink::Scaling {
namespace {

constexpr float kGrowthPerLevel = 1.1f;
constexpr float kHpGrowthPerRank = 1.4f;
constexpr float kDamageGrowthPerRank = 1.5f;

using ByRound = std::array<float, TournamentData::kPlayedRounds>;
// Indexed by round from 0. If the number of played rounds grew without new factors here, the added
// ones would be zero.
constexpr ByRound kTournamentHp{0.75f, 1.5f, 2.0f, 2.5f};
constexpr ByRound kTournamentDamage{0.75f, 1.25f, 1.5f, 1.75f};

struct LadderTier {
  int lastPlace;
  float factor;
};
// Must stay in ascending order of place, because the search stops at the first tier that reaches
// far enough.
constexpr LadderTier kLadder[] = {{10, 2.0f},  {30, 1.6f},   {50, 1.3f},
                                  {500, 1.1f}, {1000, 1.0f}, {2000, 0.85f}};
constexpr float kLadderFoot = 0.75f;
constexpr float kLadderVariation = 0.05f;

/// The first campaign levels are gentle, whoever the opponents are.
constexpr int kOpeningLevels = 2;
constexpr int kLeastHp = 100;
constexpr int kTutorialHp = 200;
constexpr int kHardHpFactor = 2;
constexpr float kHardDamageFactor = 5;

float Real(int value) { return static_cast<float>(value); }

// For example, a base of 100 at level 2 with one rank-up at 1.4 gives 1.4 * 1.21 * 100, about 169.
// It stays a float so that rounding happens once, after the gains.
float Grown(int base, float perRank, int rankUps, int level) {
  return std::pow(perRank, Real(rankUps)) * (std::pow(kGrowthPerLevel, Real(level)) * Real(base));
}

// The talent's share is taken before the bonus is added: 200 grown, a bonus of 15 and a talent of
// 0.3 make 200 + 15 + 60 = 275.
int WithGains(float grown, const Growth& growth) {
  // Zero times an infinity, which a damaged save's level can produce, is not a number.
  return RoundToInt(grown + growth.bonus + (growth.talent == 0 ? 0 : grown * growth.talent));
}

// Place 25 falls in the tier that ends at 30, so a figure of 1000 becomes about 1600, give or take
// 5%. Places past the last tier take the foot's factor. Each call draws anew, so two calls with
// the same input can differ.
int OnLadder(int figure, int place) {
  const auto tier =
      std::ranges::find_if(kLadder, [place](LadderTier each) { return place <= each.lastPlace; });
  const float factor = tier == std::end(kLadder) ? kLadderFoot : tier->factor;
  return TruncateToInt(Real(figure) * factor * Random::Range(1 - kLadderVariation, 1 + kLadderVariation));
}

// A round outside the table leaves the player's figure as it is, which also keeps the index below
// in range.
int InRound(int figure, int round, const ByRound& factors) {
  if (round < 0 || round >= std::ssize(factors)) return figure;
  return TruncateToInt(Real(figure) * factors[static_cast<size_t>(round)]);
}

/// The damage that a boss gains for each level, as a share of its base.
float BossDamageRate(float level) { return 0.03f * level + 0.2f; }

// The rate itself rises with the level, so growth is quadratic. At level 10 a base of 1000 has a
// rate of 0.09 and ends near 1900, or near 2700 for a boss. The minimum applies before the hard
// factor, so a hard fight has at least 200.
int CampaignHp(int baseHp, const Challenge& challenge) {
  if (challenge.level < kOpeningLevels) return challenge.isTutorial ? kTutorialHp : kLeastHp;
  const float level = Real(challenge.level);
  const float rate = challenge.isBoss ? 0.06f * (level / 5) + 0.05f : 0.025f * (level / 5) + 0.04f;
  const int hp = std::max(SaturatingAdd(baseHp, TruncateToInt(rate * (level * Real(baseHp)))), kLeastHp);
  return challenge.isHard ? SaturatingMultiply(hp, kHardHpFactor) : hp;
}

// The opening levels halve the base in whole numbers, so 5 becomes 2, and ignore boss and
// difficulty. At level 10 a base of 100 gives about 300, or about 600 for a boss.
int CampaignDamage(int baseDamage, const Challenge& challenge) {
  if (challenge.level < kOpeningLevels) return baseDamage / 2;
  const float level = Real(challenge.level);
  const float rate = challenge.isBoss ? BossDamageRate(level) : 0.01f * level + 0.1f;
  const float damage = rate * (level * Real(baseDamage)) + Real(baseDamage);
  return TruncateToInt(challenge.isHard ? damage * kHardDamageFactor : damage);
}

// Strength follows the last level of the given chapter, not the level selected, and uses the
// boss's rate.
int EventDamage(int baseDamage, int chapter) {
  const float level = Real(Formulas::LevelNumber(GameConfig::LEVELS_PER_MAP - 1, chapter));
  return TruncateToInt(2 * level * Real(baseDamage) * BossDamageRate(level));
}

}  // namespace

float GrownHp(int baseHp, int rankUps, int level) { return Grown(baseHp, kHpGrowthPerRank, rankUps, level); }

int HeroHp(int baseHp, const Growth& growth) {
  return WithGains(GrownHp(baseHp, growth.rankUps, growth.level), growth);
}

int HeroDamage(int baseDamage, const Growth& growth) {
  return WithGains(Grown(baseDamage, kDamageGrowthPerRank, growth.rankUps, growth.level), growth);
}

// Any difficulty other than 0 counts as hard.
Challenge Challenge::Current() {
  PlayState& play = PlayState::I();
  const GameManager& match = GameManager::I();
  return {.mode = play.gameMode,
          .level = Formulas::LevelNumber(play.LevelSelected(), play.MapSelected()),
          .isBoss = match.isLevelBoss(play.LevelSelected()),
          .isHard = match.dif != 0,
          .isTutorial = play.isTutorial,
          .furthestChapter = DataManager::I().MapCurrent,
          .tournamentRound = DataManager::I().tournamentData.roundCurrent,
          .ladderPlace = play.pvpTop};
}

const BaseCharacter* Challenger() {
  const Arena* arena = Arena::Existing();
  return arena ? arena->Player() : nullptr;
}

int ComputerHp(int baseHp, int playerHp, const Challenge& challenge) {
  switch (challenge.mode) {
    case GameMode::PVP: return OnLadder(playerHp, challenge.ladderPlace);
    case GameMode::EVENT_HELVIK: return GameConfig::EVENT_HELVIK_HP;
    case GameMode::TOURNAMENT: return InRound(playerHp, challenge.tournamentRound, kTournamentHp);
    case GameMode::TRANING: return baseHp;
    default: return CampaignHp(baseHp, challenge);
  }
}

// Training has no case of its own here, unlike in `ComputerHp`, so its damage follows the campaign
// formula.
int ComputerDamage(int baseDamage, int playerDamage, const Challenge& challenge) {
  switch (challenge.mode) {
    case GameMode::PVP: return OnLadder(playerDamage, challenge.ladderPlace);
    case GameMode::EVENT_HELVIK: return EventDamage(baseDamage, challenge.furthestChapter);
    case GameMode::TOURNAMENT: return InRound(playerDamage, challenge.tournamentRound, kTournamentDamage);
    default: return CampaignDamage(baseDamage, challenge);
  }
}

}  // namespace ink::Scaling
