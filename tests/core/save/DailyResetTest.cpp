/*
 * Checks when a new day begins and what it resets. A day is counted from the last reset and not
 * from midnight, so the cases move the clock by restarting the game at a chosen time and opening
 * the menu through VisitAt. Allowances are refilled and daily marks cleared, while earned money
 * stays.
 */
#include "platform/system/Prefs.h"
#include "support/CoreFixture.h"

namespace ink {
namespace {

class DailyResetTest : public CoreFixture {
 protected:
  /// Starts the game at `now` and opens the menu; answers the days played.
  int VisitAt(std::string now) {
    RestartAt(std::move(now));
    Step();
    Saved().CheckResetNewDay();
    return Saved().saveData.playedDay;
  }
};

TEST_F(DailyResetTest, ADayLastsTwentyFourHoursFromItsReset) {
  Step();
  EXPECT_EQ(VisitAt("2026-01-06T09:58:00"), 0) << "midnight does not end it";
  // This visit makes 18:00 the new starting point. The one at 17:00 the next day comes 23 hours
  // later and earns nothing.
  EXPECT_EQ(VisitAt("2026-01-06T18:00:00"), 1);
  // A second check at the same time must not count the day twice.
  Saved().CheckResetNewDay();
  EXPECT_EQ(Saved().saveData.playedDay, 1);
  EXPECT_EQ(VisitAt("2026-01-07T17:00:00"), 1);
  EXPECT_EQ(VisitAt("2026-01-01T10:00:00"), 1) << "a clock set back earns nothing";
  EXPECT_EQ(VisitAt("2026-03-01T10:00:00"), 2) << "missed days are not made up";
}

TEST_F(DailyResetTest, RefillsTheAllowancesAndKeepsTheWealth) {
  Step();
  Saved().AddBrell(500, "test");
  Saved().AddAdReward();
  Saved().UpdateDailyMission(TypeMission::CASINO, 10);
  Saved().ClaimedDailyMission(TypeMission::CASINO);
  Saved().PvPTicket = Saved().TournamentTicket = Saved().totalVideoConvertTodays = 0;
  Saved().isBuyPiggy = true;
  Saved().fragmentData.listFragment[0].isBuy = true;
  Saved().SaveFragmentData();
  const std::pair<const char*, int> keys[] = {
      {"remaining.rankup.hero.0", 10}, {"remaining.rankup.hero.36", 10}, {"mission.complete.id4", 0},
      {"counter.chapter.9", 3},        {"onlinereward.itemonline4", 0},  {"remaining.gempack", 5}};
  // 1 differs from each expected value, so a refill and a clearing both show.
  for (const auto& [key, value] : keys) Prefs::SetInt(key, 1);

  // Still the same day, so progress and claim must be untouched.
  VisitAt("2026-01-05T20:00:00");
  EXPECT_EQ(Saved().GetDailyMission(TypeMission::CASINO).number, 10);
  EXPECT_TRUE(Saved().GetDailyMission(TypeMission::CASINO).isClaimed);

  VisitAt("2026-01-07T10:00:00");
  Restart();
  // The fallback of -1 tells a missing key from one reset to 0.
  for (const auto& [key, value] : keys) EXPECT_EQ(Prefs::GetInt(key, -1), value) << key;
  EXPECT_TRUE(Saved().saveData.dailyTask.empty());
  EXPECT_EQ(Saved().saveData.totalAdsWatched, 0);
  EXPECT_EQ(Saved().saveData.lastLogin.Day(), 7);
  EXPECT_EQ(Saved().PvPTicket + Saved().TournamentTicket + Saved().totalVideoConvertTodays, 15);
  EXPECT_FALSE(Saved().isBuyPiggy);
  EXPECT_FALSE(Saved().fragmentData.listFragment[0].isBuy);
  EXPECT_EQ(Saved().brell(), 500);
}

TEST_F(DailyResetTest, AGiftTakenInAdvanceCountsForOneDay) {
  Step();
  // Today's gift is taken, and tomorrow's as well. The first new day uses up the advance and
  // leaves the gift marked as taken; the second makes it available again.
  Saved().isCollectDailyGift = true;
  Saved().isCollectNextDailyGiftByAds = true;
  VisitAt("2026-01-07T10:00:00");
  EXPECT_TRUE(Saved().isCollectDailyGift);
  VisitAt("2026-01-09T10:00:00");
  EXPECT_FALSE(Saved().isCollectDailyGift);
}

}  // namespace
}  // namespace ink
