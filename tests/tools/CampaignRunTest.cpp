/*
 * Lets a CampaignRun play the game through the fixture's driver and then reads the save and the
 * hero data to see what it did. Play and the mode calls fight, while ArriveAt brings the save to a
 * given level and does the business of the menus on the way. Tests that prepare the save
 * themselves reach the menus first, then change it, and only then let the run arrive.
 */
#include "drive/CampaignRun.h"

#include <fmt/format.h>

#include "core/config/ConfigDataManager.h"
#include "drive/Samples.h"
#include "progression/heroes/HeroPayments.h"
#include "shell/menu/MenuRules.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

using CampaignRunTest = GameFixture;

TEST_F(CampaignRunTest, WinsTheFirstLevelClaimsItAndSpendsTheCoins) {
  CampaignRun run(driver, {.tries = 3});
  const LevelOutcome outcome = run.Play(0, 0);
  ASSERT_TRUE(outcome.isWon) << Describe(outcome);
  EXPECT_GT(outcome.seconds, 0);
  EXPECT_EQ(outcome.draws, 0);
  EXPECT_TRUE(Saved().GetCompletedLevel(0, 0, 0));
  EXPECT_EQ(Saved().TotalLevel(), 1);
  // The first win pays for a level-up of the first hero, and the run buys it.
  EXPECT_GT(ConfigDataManager::Hero(0).getLevel(), 0);
  // Fewer coins than the price must be left, which shows that the run did not stop while it could
  // still pay.
  EXPECT_LT(Saved().brell(), ConfigDataManager::HeroPrices().GetCostUpgrade(0));
  EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(CampaignRunTest, StandingStillLoses) {
  CampaignRun run(driver, {.hands = CampaignStyle::Hands::StandStill, .tries = 1});
  const LevelOutcome outcome = run.Play(0, 0);
  EXPECT_FALSE(outcome.isWon);
  EXPECT_EQ(outcome.tries, 1);
  // Time must have passed, so the loss comes from a fight and not from a level that never began.
  EXPECT_GT(outcome.seconds, 0);
  EXPECT_FALSE(Saved().GetCompletedLevel(0, 0, 0));
  EXPECT_EQ(Saved().TotalLevel(), 0);
}

TEST_F(CampaignRunTest, ArrivingLaterCreditsTheFirstWinsBefore) {
  ReachMenus(driver);
  // Read once the menus are reached, so that only what the run credits is measured.
  const int coins = Saved().brell();
  // With no upgrades allowed, no coins are spent and the sum below is exact.
  CampaignRun run(driver, {.upgrades = 0});
  run.ArriveAt(2, 0);
  EXPECT_TRUE(Saved().GetCompletedLevel(1, 0, 0));
  EXPECT_FALSE(Saved().GetCompletedLevel(2, 0, 0));
  EXPECT_EQ(Saved().TotalLevel(), 2);
  // Two first wins of the first chapter, with nothing bought.
  EXPECT_EQ(Saved().brell(), coins + 2000 + 3100);
}

TEST_F(CampaignRunTest, RanksUpAtTheCapWithFragmentsTradedInWhenTheGemsPayForAll) {
  ReachMenus(driver);
  constexpr int kOutsider = 10;
  // Levels count from zero, so the loop stops one below the cap: with a cap of 10 the hero stands
  // at 9, its top for this rank.
  const HeroDataRecord& hero = ConfigDataManager::Hero(0);
  while (hero.getLevel() + 1 < hero.getMaxLevel_RankCurrent()) hero.AddLevel();
  // One fragment of the hero's own is given, so the trades must supply the rest. If 10 are
  // required, that is 9 trades; the outsider gets 11 fragments and keeps 2.
  const int trades = hero.ValueStoneRequire() - 1;
  Saved().AddFragment(hero.id, 1, "test");
  Saved().AddFragment(kOutsider, trades + 2, "test");
  const int price = trades * HeroPayments::ConvertGems(hero.getRank()) + HeroPayments::RankUpGems(hero);
  // Adding the difference sets the balance to one below the price, whatever the save held: for a
  // price of 50 with 30 gems held, it adds 19.
  Saved().AddDiamond(price - 1 - Saved().diamond(), "test");
  // The limit of zero upgrades does not hold back a rank-up, as the second arrival shows.
  CampaignRun run(driver, {.upgrades = 0});

  // One gem short of the trades and the rank-up together: nothing is traded.
  run.ArriveAt(0, 0);
  EXPECT_EQ(hero.getRank_Upped(), 0);
  EXPECT_EQ(Saved().GetFragment(kOutsider), trades + 2);

  // The balance now equals the price exactly, so the trades and the rank-up together must leave no
  // gems.
  Saved().AddDiamond(1, "test");
  run.ArriveAt(0, 0);
  EXPECT_EQ(hero.getRank_Upped(), 1);
  EXPECT_EQ(Saved().GetFragment(hero.id), 0);
  EXPECT_EQ(Saved().GetFragment(kOutsider), 2);
  EXPECT_EQ(Saved().diamond(), 0);
}

TEST_F(CampaignRunTest, ClaimsTheGemsOfTheAchievementsReached) {
  ReachMenus(driver);
  const int gems = Saved().diamond();
  // The first step of trading fragments pays 20 gems, and no other step is reached.
  Saved().CountAchievement(TypeMission::CONVERT_CARD, 3);
  CampaignRun run(driver, {.upgrades = 0});
  run.ArriveAt(0, 0);
  EXPECT_EQ(Saved().diamond(), gems + 20);
  // A step already claimed must not pay again on a second arrival.
  run.ArriveAt(0, 0);
  EXPECT_EQ(Saved().diamond(), gems + 20);
}

TEST_F(CampaignRunTest, SpinsTheTalentTicketsOnceTheTalentsOpenCountingEachSpinAsAnUpgrade) {
  ReachMenus(driver);
  const ConfigTalentData& table = ConfigDataManager::I().configTalentData;
  // Must be no less than the number of spins that max out all talents, or the last run would end
  // for want of tickets.
  Saved().TalentTicket = 200;
  CampaignRun capped(driver, {.upgrades = 2});
  capped.ArriveAt(0, 0);
  EXPECT_EQ(Saved().GetTalentUpgradeCount(), 0) << "the talents open at the fifth level";

  // The same run goes on with its limit of two untouched, since nothing was bought at the first
  // level. Both go into spins, which leaves 198 tickets and no level-up for the hero.
  capped.ArriveAt(MenuRules::kTalentLevel, 0);
  EXPECT_EQ(Saved().GetTalentUpgradeCount(), 2);
  EXPECT_EQ(Saved().TalentTicket, 198);
  EXPECT_EQ(ConfigDataManager::Hero(0).getLevel(), 0) << "the spins were the two upgrades";

  // Without the limit of two, this run continues from the two spins already made. If the table
  // allowed 120 in all, it would spin 118 times and leave 80 tickets.
  CampaignRun free(driver, {});
  free.ArriveAt(MenuRules::kTalentLevel, 0);
  // Spins stop once every talent is at its top, and the tickets left are kept.
  EXPECT_EQ(Saved().GetTalentUpgradeCount(), table.MaxTalentsUpgrade());
  EXPECT_EQ(Saved().TalentTicket, 200 - table.MaxTalentsUpgrade());
  for (int talent = 0; talent < kTalentCount; ++talent)
    EXPECT_TRUE(table.IsTalentMaxLevel(static_cast<ETalent>(talent))) << talent;
}

TEST_F(CampaignRunTest, PlaysABracketToItsEndAndTheEventForPoints) {
  CampaignRun run(driver, {});
  const std::vector<ModeOutcome> rounds = run.PlayTournament();
  ASSERT_FALSE(rounds.empty());
  ASSERT_LE(rounds.size(), TournamentData::kPlayedRounds);
  // With three rounds played, the first two must be won, and the third may go either way.
  for (size_t round = 0; round < rounds.size(); ++round) {
    EXPECT_EQ(rounds[round].name, fmt::format("tournament round {}", round + 1));
    // A won round pays its gems; the run ends at the first loss or with the final.
    EXPECT_EQ(rounds[round].points > 0, rounds[round].isWon);
    EXPECT_TRUE(rounds[round].isWon || round + 1 == rounds.size());
  }
  // The saved round is back at zero once the bracket is over, whether by a loss or by the final.
  EXPECT_EQ(Saved().tournamentData.roundCurrent, 0);

  const ModeOutcome event = run.PlayEvent();
  EXPECT_GE(event.points, GameConfig::EVENT_HELVIK_SCORE_MIN);
  EXPECT_LE(event.points, GameConfig::EVENT_HELVIK_SCORE_MAX);
  EXPECT_EQ(Saved().HelvikPoint, event.points);
  EXPECT_EQ(driver.ErrorCount(), 0);
}

}  // namespace
}  // namespace ink
