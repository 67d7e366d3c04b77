/*
 * Performs the two strong moves of heroes and computer fighters in a set of awkward scenes, and
 * checks that they hit, end, give control back and leave no nodes behind. Perform plays one scene
 * from start to finish and returns the damage. The parameterised suite runs it for one hero at a
 * time with the related computer fighters, while the rank suite collects the damage of all heroes
 * and compares it. What a new fighter or scene needs is an entry in the data, not another test.
 */
#include <map>

#include <fmt/core.h>

#include "core/config/ConfigDataManager.h"
#include "platform/scene/Scenes.h"
#include "support/FightFixture.h"

namespace ink {
namespace {

constexpr int kHeroes = 37;
constexpr float kByTheWall = 475;
constexpr float kPointBlank = 40;
/// How far a move without a `ranger` must reach.
constexpr float kUsualRange = 200;
constexpr int kSturdyHp = 1000000;

/// The damage budget of docs/moves.md, in blows of the same fighter's strong attack.
constexpr double kUltimateBudget = 65.0 / 24;
constexpr double kUltraBudget = 115.0 / 24;
constexpr double kBudgetTolerance = 0.25;

enum class Mishap { None, CasterIsHit, OpponentFalls };

// Describes a starting position and at most one disturbance. Positions are relative to the move's
// range, so one list suits short and long moves.
struct Scene {
  const char* name;
  float casterX;
  /// Where the opponent stands, as a share of the move's range; negative to the left.
  float range;
  Mishap mishap = Mishap::None;
  /// Seconds after the skill has spawned; negative during the charge-up.
  float mishapTime = 0;
};

constexpr Scene kScenes[] = {
    {"facing right", -50, 0.6f},
    {"facing left, far", 150, -0.95f},
    {"opponent by the right wall", kByTheWall - kPointBlank, 1},
    {"opponent by the left wall", -kByTheWall + kPointBlank, -1},
    {"back to the left wall", -kByTheWall, 0.6f},
    {"back to the right wall", kByTheWall, -0.6f},
    {"hit while charging", 0, 0.6f, Mishap::CasterIsHit, -0.1f},
    {"hit in mid-move", 0, -0.6f, Mishap::CasterIsHit, 0.1f},
    {"opponent falls", 0, 0.6f, Mishap::OpponentFalls},
};

const StrongMoveData& MoveOf(const CharacterInfo& sheet, bool isUltra) {
  if (isUltra) return sheet.ultraMoveData;
  return sheet.ultimateMoveData;
}

/// One case for each hero, and with it every 37th computer fighter.
class Moves : public FightFixture, public testing::WithParamInterface<int> {
 protected:
  /// Answers the damage done.
  int Perform(bool isHero, int id, bool isUltra, const Scene& scene) {
    // Names fighter, move and scene in each failure below, since a single test runs many
    // combinations.
    SCOPED_TRACE(fmt::format("{} {}, {}: {}", isHero ? "hero" : "computer", id,
                             isUltra ? "ultra" : "ultimate", scene.name));
    Begin(kPointBlank, {isHero ? id : 0}, {isHero ? 0 : id});
    BaseCharacter& caster = isHero ? static_cast<BaseCharacter&>(*player) : *npc;
    BaseCharacter& victim = caster.Opponent();
    const StrongMoveData& move = MoveOf(caster.currentPowerData(), isUltra);
    // The opponent's place is clamped to the walls below. By the right wall the caster stands at
    // 435; a reach of 200 would lead to 635, so the opponent ends at 475, 40 away.
    const float reach = scene.range * (move.hasRanger ? move.ranger : kUsualRange);
    caster.SetPosition({scene.casterX, 0});
    victim.SetPosition({std::clamp(scene.casterX + reach, -kByTheWall, kByTheWall), 0});
    BaseCharacter::Oppose(caster, victim);
    BaseCharInfo& member = victim.baseCharInfos.front();
    // One health point makes the first hit fatal in the scene where the opponent falls. Elsewhere
    // the victim must outlast the whole move, or the damage could not be measured.
    const int hp = member.maxHP = member.hp = scene.mishap == Mishap::OpponentFalls ? 1 : kSturdyHp;
    Step(2);
    // Counted after two settling steps and before the cast, as the number that the scene has to
    // return to.
    const int nodes = CountNodesOutsidePool(Scenes::Root());

    caster.SetKI(caster.MaxKI());
    caster.ChangeState(isUltra ? *caster.ultraMoveState : *caster.ultimateMoveState);
    if (scene.mishap == Mishap::CasterIsHit) {
      // The hit is timed from the moment the skill is created: -0.1 strikes during the charge-up,
      // 0.1 just after the spawn.
      Wait(move.projectile.timeCreate + scene.mishapTime);
      caster.OnGetHit(*victim.GetHitData(HitDataIndexName::ATK_COMBO_1), caster.Position());
    }
    EXPECT_TRUE(WaitFor([&] { return !caster.isStrongSkill; }, 6)) << "the move never ends";
    // A move that does not end has already been reported; the later checks would merely add to it.
    if (caster.isStrongSkill) return 0;
    EXPECT_TRUE(WaitFor(
        [&] { return pool->SpawnedCount() == 0 && CountNodesOutsidePool(Scenes::Root()) == nodes; }, 8))
        << "left behind:" << Leftovers();
    ExpectStageRestored();

    if (scene.mishap != Mishap::CasterIsHit) EXPECT_LT(victim.HP(), hp) << "it missed";
    const int damage = hp - victim.HP();
    // The fallen opponent cannot stand up again, so the checks of control are left out.
    if (scene.mishap == Mishap::OpponentFalls) return damage;
    ExpectInControl(caster);
    ExpectInControl(victim);
    // Compares addresses, not contents. Callers must pass the element of kScenes by reference, as
    // a copy would skip the budget check.
    if (isHero && &scene == &kScenes[0]) ExpectWithinBudget(id, damage, isUltra);
    return damage;
  }

  void ExpectStageRestored() const {
    EXPECT_TRUE(arena.isInterfaceShown);
    EXPECT_FALSE(arena.isPushShown || arena.isHighlighting);
    EXPECT_FALSE(arena.isZoomed || arena.skipUseFightSpace);
    EXPECT_EQ(Time::Scale(), 1);
  }

  void ExpectInControl(const BaseCharacter& fighter) {
    // Idle alone is not enough: the fighter must also be back within one unit of height 0, so one
    // still in the air has to land first.
    const auto stands = [&] {
      return fighter.stateID() == StateID::IdleStateID && std::abs(fighter.Position().y) < 1;
    };
    EXPECT_TRUE(WaitFor(stands, 3)) << fighter.GetNode().Name() << " is in " << ToString(fighter.stateID());
    EXPECT_LT(std::abs(fighter.Position().x), arena.Bounds().right) << fighter.GetNode().Name();
  }

  void ExpectWithinBudget(int hero, int damage, bool isUltra) const {
    const int strongAttack =
        player->GetHitData(HitDataIndexName::SUPER_ATK_1)->getDamage(player->rankUp, player->Level, hero);
    const double budget = strongAttack * (isUltra ? kUltraBudget : kUltimateBudget);
    EXPECT_NEAR(damage, budget, budget * kBudgetTolerance);
  }

  int CountNodesOutsidePool(const Node& node) const {
    // The pool's branch is left out because instances given back may stay there as inactive
    // children. Active ones are covered by SpawnedCount.
    if (&node == &pool->GetNode()) return 0;
    int count = 1;
    for (const auto& child : node.Children()) count += CountNodesOutsidePool(*child);
    return count;
  }

  std::string Leftovers() const {
    std::string names;
    for (const auto& child : pool->GetNode().Children()) {
      if (child->IsActive()) names += " " + child->Name();
    }
    return names;
  }
};

TEST_P(Moves, HitHandControlBackAndLeaveNothingBehind) {
  for (const bool isUltra : {false, true}) {
    const auto skillOf = [isUltra](const CharacterInfo& sheet) {
      return MoveOf(sheet, isUltra).projectile.source;
    };
    ASSERT_TRUE(skillOf(CharacterInfo::OfHero(GetParam()))) << "the hero lacks a move";
    for (const Scene& scene : kScenes) Perform(true, GetParam(), isUltra, scene);
    // Steps by the number of heroes, so the parameters share out the computer fighters without
    // overlap: parameter 5 takes ids 5, 42, 79 and so on, as far as the table goes.
    for (int id = GetParam(); id < ConfigDataManager::I().configFighterNPC.Count(); id += kHeroes) {
      ASSERT_TRUE(skillOf(CharacterInfo::OfComputer(id))) << "computer " << id << " lacks a move";
      for (const Scene& scene : kScenes) Perform(false, id, isUltra, scene);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Hero, Moves, testing::Range(0, kHeroes));

using MovesByRank = Moves;

// Within its budget a move may deal a little more or less than another of its rank, but never as little as
// one of the rank below.
TEST_F(MovesByRank, DealMoreThanEveryMoveOfTheRankBelow) {
  for (const bool isUltra : {false, true}) {
    // Ordered by rank, which makes neighbours in the map neighbouring ranks. The first hero of a
    // rank sets both numbers; later ones widen the pair.
    std::map<ERank, std::pair<int, int>> leastAndMost;
    for (int hero = 0; hero < kHeroes; ++hero) {
      const int damage = Perform(true, hero, isUltra, kScenes[0]);
      auto& [least, most] =
          leastAndMost.try_emplace(ConfigDataManager::Hero(hero).getRankBase(), damage, damage).first->second;
      least = std::min(least, damage);
      most = std::max(most, damage);
    }
    // Compares the weakest move of a rank with the strongest of the rank before it. If one rank
    // reaches 50, the next has to start at 51 or more. Ranks without heroes have no entry and are
    // passed over.
    for (auto below = leastAndMost.begin(), rank = std::next(below); rank != leastAndMost.end();
         below = rank++) {
      EXPECT_GT(rank->second.first, below->second.second)
          << (isUltra ? "ultras" : "ultimates") << " of rank " << ToString(rank->first) << " against "
          << ToString(below->first);
    }
  }
}

}  // namespace
}  // namespace ink
