/*
 * Checks the arithmetic and the loading behind a fighter's figures. The two Scaling tests at the
 * top pass plain numbers to static functions and need no fixture, while the rest run on
 * CoreFixture. Where a test needs a sheet of its own, it overrides the asset files first, then
 * calls CharacterInfo::Load and reads either the merged result or the error.
 */
#include <climits>

#include "fight/data/CharacterInfo.h"
#include "fight/data/Scaling.h"
#include "support/CoreFixture.h"

namespace ink {
namespace {

using enum GameMode;
using Scaling::Challenge;

TEST(ScalingTest, HeroesGrowAndTalentsAreSharesOfTheGrownFigure) {
  EXPECT_EQ(Scaling::HeroHp(100, {.rankUps = 1, .level = 2}), 169);
  EXPECT_EQ(Scaling::HeroHp(100, {.rankUps = 1, .bonus = 3, .talent = 0.05f}), 150);
  // Growth comes before talent: 100 × 1.5 × 1.5 is 225, and a fifth of that on top makes 270.
  EXPECT_EQ(Scaling::HeroDamage(100, {.rankUps = 2, .talent = 0.2f}), 270);
  // Halves go to the even neighbour: 2.5 becomes 2, while 3.5 becomes 4.
  EXPECT_EQ(Scaling::HeroDamage(2, {.bonus = 0.5f}), 2);
  EXPECT_EQ(Scaling::HeroDamage(3, {.bonus = 0.5f}), 4);
  // A result too large for an int is held at INT_MAX instead of wrapping.
  EXPECT_EQ(Scaling::HeroDamage(10, {.level = 5000}), INT_MAX);
}

TEST(ScalingTest, TheComputerFollowsTheMode) {
  // In the tournament the second argument is the base: round 0 gives 0.75 of 1000 and of 100, and
  // round 3 gives 2.5 and 1.75 times them. TRANING keeps the first HP figure, 203, but hits as
  // hard as plain level 11.
  const struct {
    Challenge challenge;
    int hp;
    int damage;
  } cases[] = {
      {{.level = 1, .isHard = true}, 100, 5},
      {{.level = -16, .isTutorial = true}, 200, 5},
      {{.level = 11}, 415, 36},
      {{.level = 11, .isHard = true}, 830, 182},
      {{.level = 9, .isBoss = true}, 491, 57},
      {{.mode = TRANING, .level = 11}, 203, 36},
      {{.mode = EVENT_HELVIK, .furthestChapter = 1}, 300000, 682},
      {{.mode = TOURNAMENT, .tournamentRound = 0}, 750, 75},
      {{.mode = TOURNAMENT, .tournamentRound = 3}, 2500, 175},
      {{.mode = TOURNAMENT, .tournamentRound = 5}, 1000, 100},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    EXPECT_EQ(Scaling::ComputerHp(203, 1000, each.challenge), each.hp);
    EXPECT_EQ(Scaling::ComputerDamage(11, 100, each.challenge), each.damage);
  }
  EXPECT_EQ(Scaling::ComputerHp(10, 0, {.level = 2, .isHard = true}), 200);
  EXPECT_EQ(Scaling::ComputerHp(INT_MAX / 2, 0, {.level = 224, .isHard = true}), INT_MAX);
  EXPECT_EQ(Scaling::ComputerDamage(0, INT_MAX, {.mode = TOURNAMENT, .tournamentRound = 3}), INT_MAX);
}

using SheetsTest = CoreFixture;

TEST_F(SheetsTest, TheLadderIsHarderTowardsTheTop) {
  for (const auto& [place, expected] :
       {std::pair{10, 2000}, {11, 1600}, {500, 1100}, {2000, 850}, {2001, 750}}) {
    // The tolerance is 5.1% of the expected figure, narrow enough to keep the steps apart: 850
    // reaches down to about 807 and 750 up to about 788.
    EXPECT_NEAR(Scaling::ComputerHp(1, 1000, {.mode = PVP, .ladderPlace = place}), expected,
                expected * 0.051);
  }
}

TEST_F(SheetsTest, ASheetIsLaidOverItsMovesAndArchetypesFigureByFigure) {
  Assets::Override("moves/Probe.json", R"({"hits": {"ZORV_END": {"dame": 5, "stunTime": 9}}, "maxHP": 1})");
  Assets::Override("CharacterInfo/Probe.json",
                   R"({"fighterName": "Probe", "like": ["rank/SS"], "moves": "Probe",
                                                   "maxHP": 7})");
  const CharacterInfo& sheet = CharacterInfo::Load("Probe");
  const HitData& hit = *sheet.FindHit(HitDataIndexName::ZORV_END);
  // Both files set maxHP, and the sheet's 7 beats the moves' 1. The stunTime of 9 is set by the
  // moves alone and survives, whereas their dame of 5 does not stand.
  EXPECT_EQ(sheet.maxHP, 7);
  EXPECT_EQ(hit.dame, 10);
  EXPECT_EQ(hit.stunTime, 9);
  EXPECT_EQ(hit.hitType, HitType::Hard);
}

TEST_F(SheetsTest, AWrongNameIsAnErrorThatNamesIt) {
  for (const std::string wrong : {R"("like": ["rank/Oops"])", R"("like": [], "Oops": 1)",
                                  R"("like": [], "hits": {"Oops": {"dame": 1}})",
                                  R"("like": [], "ultraMoveData": {"projectile": {"template": "Oops"}})"}) {
    Assets::Override("CharacterInfo/Probe.json", R"({"fighterName": "P", "moves": "Kairo", )" + wrong + "}");
    try {
      CharacterInfo::Load("Probe");
      ADD_FAILURE() << wrong;
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find("Oops"), std::string::npos) << error.what();
    }
  }
}

TEST_F(SheetsTest, TheKiGatheredBeforeTheTutorialsLessonsPaysForThemAll) {
  PlayState::I().isTutorial = true;
  const CharacterInfo& sheet = CharacterInfo::OfHero(0);
  EXPECT_LE(sheet.normalMoveData.kiCost + sheet.dashStateData.kiCost + sheet.ultimateMoveData.kiCost +
                sheet.ultraMoveData.kiCost,
            sheet.getMaxKI() / 2 + sheet.chargeEnergyData.recoverySpd * 3);
}

}  // namespace
}  // namespace ink
