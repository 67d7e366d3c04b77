/*
 * Computes hit points, attack and crit for a hero now, one level on, one rank on, or at its best.
 * AtLevel does the work for a given level at the present rank, and the other methods choose the
 * level or replace the parts that a rank changes. Nothing is stored, so the results hold only
 * until the hero advances.
 */
#include "progression/heroes/HeroFigures.h"

#include "battle/match/GameManager.h"
#include "core/heroes/HeroDataRecord.h"
#include "fight/data/CharacterInfo.h"
#include "platform/base/Saturate.h"

namespace ink {
namespace {

// Widened before the multiplication, since the scaled product may not fit in an int.
std::int64_t ShownHp(int hp) { return std::int64_t{hp} * GameConfig::SCALE_HP_UI_SHOW; }

HeroFigures AtLevel(const HeroDataRecord& hero, int level) {
  const CharacterInfo& sheet = GameManager::GetCharacterInfor(hero.id);
  return {ShownHp(sheet.getMaxHP(hero.getRank_Upped(), level, hero.id)),
          sheet.totalDamage(hero.getRank_Upped(), level, hero.id),
          GameManager::I().OnGetCrit(hero.id, level, true)};
}

}  // namespace

HeroFigures HeroFigures::Now(const HeroDataRecord& hero) { return AtLevel(hero, hero.getLevel()); }

HeroFigures HeroFigures::AtNextLevel(const HeroDataRecord& hero) {
  // The level is not capped here, so callers first check that a level-up is on offer, as InforHero
  // does with isShowUpgrade.
  return AtLevel(hero, hero.getLevel() + 1);
}

HeroFigures HeroFigures::AtNextRank(const HeroDataRecord& hero) {
  const CharacterInfo& sheet = GameManager::GetCharacterInfor(hero.id);
  GameManager& match = GameManager::I();
  // The hero keeps its level, so its crit damage is not that of the rank's first level.
  const float critValue =
      match.CalculateCritValue(RankValue(hero.getRankNext()), hero.getLevel(), hero.id, true);
  return {ShownHp(sheet.getMaxHP_NextRank(hero.getRank_Upped(), hero.getLevel(), hero.id)),
          sheet.totalDamage_NextRank(hero.getRank_Upped(), hero.getLevel(), hero.id),
          {match.OnGetCritNextRank(hero.id).critRate, RoundToInt(critValue)}};
}

HeroFigures HeroFigures::AtBest(const HeroDataRecord& hero) {
  HeroFigures best = AtLevel(hero, hero.getMaxLevel_RankCurrent());
  // Hit points and attack come from the top level of the present rank; only the crit is replaced
  // by its maximum.
  best.crit = GameManager::I().OnGetCritMax(hero.id);
  return best;
}

}  // namespace ink
