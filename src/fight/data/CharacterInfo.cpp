/*
 * Turns the figures of a stat sheet into what a fighter has in play. The hero's formulas put the
 * player's features and talents on top of growth by rank and level, while the computer's hit
 * points and damage go through `Scaling` with the player's figure and the current challenge.
 * Nothing is stored: each call reads the global state afresh, so a result can change while the
 * sheet stays the same.
 */
#include "fight/data/CharacterInfo.h"

#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "fight/BaseCharacter.h"
#include "fight/data/Scaling.h"
#include "platform/base/Saturate.h"

namespace ink {
namespace {

constexpr float kHeroKi = 150;
constexpr float kTutorialKi = 300;
constexpr float kComputerKi = 300;
/// The computer's hit points while there is no player to measure it against.
constexpr int kUnmatchedHp = 100;

float Talent(ETalent talent) { return ConfigDataManager::I().configTalentData.GetTalentValue(talent); }

// Saturates at each addition, so that a sheet with many huge hits cannot wrap round to a negative
// total.
template <class F>
int SumOver(const std::vector<HitData>& hits, F damageOf) {
  int total = 0;
  for (const HitData& hit : hits) total = SaturatingAdd(total, damageOf(hit));
  return total;
}

}  // namespace

const CharacterInfo& CharacterInfo::OfHero(int id) {
  return Load("Hero/" + ConfigDataManager::Hero(id).getLevelData());
}

const CharacterInfo& CharacterInfo::OfComputer(int id) {
  return Load("AI_" + ConfigDataManager::I().configFighterNPC[id].GetLevelData().at(0));
}

// The pointer leads into the sheet's own list, so it is good only while that list is left
// unchanged.
const HitData* CharacterInfo::FindHit(HitDataIndexName index) const {
  const auto hit = std::ranges::find(hitDataList, index, &HitData::index);
  return hit == hitDataList.end() ? nullptr : &*hit;
}

// The feature bonus depends on the grown hit points, so growth is worked out here and again inside
// `HeroHp`; both must be given the same rank and level.
int CharacterInfo::getMaxHP(int rank_upped, int level, int ID) const {
  const float grown = Scaling::GrownHp(maxHP, rank_upped, level);
  const float bonus = GameManager::I().GetValueBonus(ID, grown, HeroOption::HP);
  return Scaling::HeroHp(maxHP, {rank_upped, level, bonus, Talent(ETalent::STRENGTH)});
}

int CharacterInfo::getMaxHP_NextRank(int rank_upped, int level, int ID) const {
  return getMaxHP(rank_upped + 1, level, ID);
}

// The tutorial's figure is flat and ignores the talent. Otherwise the talent adds whole points:
// 20.7 gives 170.
float CharacterInfo::getMaxKI() const {
  return PlayState::I().isTutorial ? kTutorialKi : kHeroKi + std::trunc(Talent(ETalent::ENERGY));
}

// Here the talent is a share, so 0.2 turns a speed of 10 into 12.
float CharacterInfo::getMoveSpeed_X() const { return moveSpd.x + moveSpd.x * Talent(ETalent::SPEED); }

int CharacterInfo::totalMoveSpeed() const {
  return TruncateToInt(glm::length(Vec2(getMoveSpeed_X(), moveSpd.y)));
}

int CharacterInfo::totalDamage(int rank_upped, int level, int ID) const {
  return SumOver(hitDataList, [=](const HitData& hit) { return hit.getDamage(rank_upped, level, ID); });
}

int CharacterInfo::totalDamage_NextRank(int rank_upped, int level, int ID) const {
  return totalDamage(rank_upped + 1, level, ID);
}

// Without a player the fallback applies in every mode, even those whose formula ignores the
// player's hit points.
int CharacterInfo::getMaxHP_NPC() const {
  const BaseCharacter* player = Scaling::Challenger();
  return player ? Scaling::ComputerHp(maxHP, player->MaxHP(), Scaling::Challenge::Current()) : kUnmatchedHp;
}

float CharacterInfo::getMaxKI_NPC() const { return kComputerKi; }

int CharacterInfo::totalMoveSpeed_NPC() const { return TruncateToInt(glm::length(moveSpd)); }

int CharacterInfo::totalDamage_NPC() const {
  return SumOver(hitDataList, [](const HitData& hit) { return hit.getDamage_NPC(); });
}

}  // namespace ink
