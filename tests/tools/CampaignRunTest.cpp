#include "drive/CampaignRun.h"

#include "core/config/ConfigDataManager.h"
#include "drive/Samples.h"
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
  EXPECT_LT(Saved().brell(), ConfigDataManager::HeroPrices().GetCostUpgrade(0));
  EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(CampaignRunTest, StandingStillLoses) {
  CampaignRun run(driver, {.hands = CampaignStyle::Hands::StandStill, .tries = 1});
  const LevelOutcome outcome = run.Play(0, 0);
  EXPECT_FALSE(outcome.isWon);
  EXPECT_EQ(outcome.tries, 1);
  EXPECT_GT(outcome.seconds, 0);
  EXPECT_FALSE(Saved().GetCompletedLevel(0, 0, 0));
  EXPECT_EQ(Saved().TotalLevel(), 0);
}

TEST_F(CampaignRunTest, ArrivingLaterCreditsTheFirstWinsBefore) {
  ReachMenus(driver);
  const int coins = Saved().brell();
  CampaignRun run(driver, {.upgrades = 0});
  run.ArriveAt(2, 0);
  EXPECT_TRUE(Saved().GetCompletedLevel(1, 0, 0));
  EXPECT_FALSE(Saved().GetCompletedLevel(2, 0, 0));
  EXPECT_EQ(Saved().TotalLevel(), 2);
  // Two first wins of the first chapter, with nothing bought.
  EXPECT_EQ(Saved().brell(), coins + 2000 + 3100);
}

}  // namespace
}  // namespace ink
