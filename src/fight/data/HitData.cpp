/*
 * Works out what one blow deals. A hero's damage comes straight from growth, features and talent;
 * the computer's first asks what the player would deal with this same blow, then lets the
 * challenge decide whether that or the base damage counts.
 */
#include "fight/data/HitData.h"

#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "fight/BaseCharacter.h"
#include "fight/data/ByRank.h"
#include "fight/data/Scaling.h"

namespace ink {

int HitData::getDamage(int rank_upped, int level, int ID) const {
  const float bonus = GameManager::I().GetValueBonus(ID, static_cast<float>(dame), HeroOption::Damge);
  const float talent = ConfigDataManager::I().configTalentData.GetTalentValue(ETalent::POWER);
  return Scaling::HeroDamage(dame, {rank_upped, level, bonus, talent});
}

int HitData::getDamage_NextRank(int currentRank, int level, int ID) const {
  return getDamage(currentRank + 1, level, ID);
}

// The player's rank and level come from the fighter in the arena, its features from the chosen
// hero's id; if either is lacking the blow deals 1.
int HitData::getDamage_NPC() const {
  const BaseCharacter* player = Scaling::Challenger();
  const int hero = GameManager::I().player;
  if (!player || hero < 0) return 1;
  const int playerDamage = getDamage(player->rankUp, player->Level, hero);
  return Scaling::ComputerDamage(dame, playerDamage, Scaling::Challenge::Current());
}

// An empty list falls back to the single effect, because `AtRank` throws on one.
const Template* HitData::FxAtRank(int rankUp) const {
  return useFxWithRankUp && !hitFxs.empty() ? AtRank(hitFxs, rankUp) : hitFx;
}

}  // namespace ink
