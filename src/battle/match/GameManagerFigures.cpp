/*
 * Works out crit, bonus and power figures from hero records, talents and the shared formulas. The
 * crit entry points pick a rank and level and pass through CritAt, which for heroes draws on
 * GetValueBonus and, beneath it, the sums kept in cachedGlobalBonuses_. CheckPower adds up a team
 * of up to three and raises OnPowerChange when the total moves.
 */
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "fight/data/CharacterInfo.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

float Talent(ETalent talent) { return ConfigDataManager::I().configTalentData.GetTalentValue(talent); }

float SumSharedFeatures(HeroOption option) {
  float sum = 0;
  for (const HeroDataRecord& hero : ConfigDataManager::I().configHeroData.records) {
    if (!hero.getUnlocked()) continue;
    // Shared features compare with the level counted from 1: a Level_Require of 10 is met once
    // getLevel() is 9.
    const int shownLevel = hero.getLevel() + 1;
    for (const HeroDataRecord::FeatureAtLevel& feature : hero.feature_atlevel) {
      if (!feature.isAllHeroes || feature.idOption != option || shownLevel < feature.Level_Require) continue;
      sum += feature.percent;
      Log::Info("Buff từ {0} (Lvl {1}): +{2:g}% {3}", hero.name, shownLevel, feature.percent * 100,
                ToString(option));
    }
  }
  return sum;
}

}  // namespace

float GameManager::GlobalBonus(HeroOption option) {
  // Sums once per option and keeps the result, even a 0. A hero unlocked or levelled afterwards
  // changes nothing here until the entry leaves the map.
  const auto [entry, isNew] = cachedGlobalBonuses_.try_emplace(option);
  if (isNew) entry->second = SumSharedFeatures(option);
  return entry->second;
}

// Returns the bonus alone, without baseValue: own features of 0.10 and shared ones of 0.05 on a
// base of 200 give 30.
float GameManager::GetValueBonus(int idHero, float baseValue, HeroOption option) {
  if (!ConfigDataManager::I().configHeroData.Contains(idHero)) {
    Log::Error("[GetValueBonus] ID Hero {0} không tồn tại trong Config! Trả về 0.", idHero);
    return 0;
  }
  const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
  // A hero's own features go by the level index, so they take effect one level after the shared ones.
  const int level = hero.getLevel();
  float own = 0;
  for (const HeroDataRecord::FeatureAtLevel& feature : hero.feature_atlevel) {
    // Shared features are left out because GlobalBonus already counts those of unlocked heroes;
    // taking them here would add them twice.
    if (!feature.isAllHeroes && feature.idOption == option && level >= feature.Level_Require)
      own += feature.percent;
  }
  return (own + GlobalBonus(option)) * baseValue;
}

int GameManager::BossGrade() const {
  const int level = PlayState::I().LevelSelected();
  // Ranges from 0 to 2; the boss modes pass both tests and so give 2 at any level.
  return (isLevelBoss(level) ? 1 : 0) + (isFinalBoss(level) ? 1 : 0);
}

float GameManager::CalculateCritValue(int rank, int level, int heroId, bool isHero) {
  if (!isHero) return Formulas::NpcCritValue(GetTotalLevel(), BossGrade());
  const float featureBonus = GetValueBonus(heroId, Formulas::HeroCritBase(rank), HeroOption::CRIT_DMG);
  return Formulas::HeroCritValue(rank, level, featureBonus, Talent(ETalent::CRIT_DMG));
}

CritFigures GameManager::CritAt(int rank, int level, int heroId, bool isHero) {
  return {Formulas::CritRate(rank, Talent(ETalent::CRIT_RATE)),
          RoundToInt(CalculateCritValue(rank, level, heroId, isHero))};
}

CritFigures GameManager::OnGetCrit(int heroId, int level, bool isHero) {
  const int rank = isHero ? RankValue(ConfigDataManager::Hero(heroId).getRank())
                          : Formulas::NpcCritRank(GetTotalLevel(), BossGrade());
  return CritAt(rank, level, heroId, isHero);
}

CritFigures GameManager::OnGetCritMax(int heroId) {
  return CritAt(RankValue(ConfigDataManager::Hero(heroId).getMaxRank()), GameConfig::MAX_HERO_LEVEL, heroId,
                true);
}

CritFigures GameManager::OnGetCritNextRank(int heroId) {
  const HeroDataRecord& hero = ConfigDataManager::Hero(heroId);
  // The rank is capped, so a hero at rank 3 out of 3 gets figures for rank 3 again, but at level
  // index 0.
  return CritAt(std::min(RankValue(hero.getRank()) + 1, RankValue(hero.getMaxRank())), 0, heroId, true);
}

const CharacterInfo& GameManager::GetCharacterInfor(int id) { return CharacterInfo::OfHero(id); }

int GameManager::CalculateTotalPower(int rankuped, int heroId, int level) {
  const CharacterInfo& sheet = GetCharacterInfor(heroId);
  return Formulas::HeroPower(sheet.totalDamage(rankuped, level, heroId),
                             sheet.getMaxHP(rankuped, level, heroId), OnGetCrit(heroId, level, true));
}

void GameManager::CheckPower(int id1, int id2, int id3) {
  int total = 0;
  for (const int id : {id1, id2, id3}) {
    if (id < 0) continue;
    const HeroDataRecord& hero = ConfigDataManager::Hero(id);
    total = SaturatingAdd(total, CalculateTotalPower(hero.getRank_Upped(), id, hero.getLevel()));
  }
  const int former = teamPower_;
  if (total == former) return;
  // Raised before teamPower_ is updated, so a listener reading the field still sees the old total;
  // a move from 500 to 650 sends (500, 150).
  OnPowerChange.Raise(former, SaturatingSubtract(total, former));
  teamPower_ = total;
}

}  // namespace ink
