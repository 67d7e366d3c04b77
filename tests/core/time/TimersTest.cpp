/*
 * Checks that game time, the user's timers and the refill of lives come out right across frames,
 * pauses, quits and a moved device clock. The reopen helpers restart the engine at a chosen
 * moment, so what shows afterwards comes from what was saved plus the new clock. The first test
 * builds its own engine, because it schedules a task before the clock is first asked for.
 */
#include "core/time/CurrentUser.h"
#include "core/time/TrueTime.h"
#include "core/time/UserUtils.h"
#include "platform/system/Device.h"
#include "platform/system/Prefs.h"
#include "platform/system/TempFolder.h"
#include "support/EngineFixture.h"

namespace ink {
namespace {

constexpr TimeSpan kSecond = TimeSpan::FromSeconds(1);

class TimersTest : public EngineFixture {
 protected:
  TimersTest() { User(); }

  static CurrentUser& User() { return CurrentUser::main(); }
  static LifeSystemTask& Lives() { return User().lifeSystem; }

  /// Quits, and plays the first frame of a start at `time` by the device's clock.
  void ReopenAt(DateTime time) {
    options.now = time.ToIso();
    Restart();
    User();
    Step();
  }
  // The sum is worked out on the old run's clock, before that run ends. A negative span reopens in
  // the past, an empty one at the same moment.
  void ReopenAfter(TimeSpan away) { ReopenAt(TrueTime::Now() + away); }
};

/// Counts its starts and its due actions. Its call is always due.
struct Probe : ScheduledTask {
  explicit Probe(std::string id) : ScheduledTask(std::move(id)) {}

  std::optional<NextCall> OnStart(DateTime time) override {
    ++starts;
    startedAt = time;
    return NextCall([this] { OnDue(); }, time);
  }
  void OnDue() {
    ++actions;
    if (leavesWhenDue) TrueTime::Unschedule(*this);
  }

  int starts = 0;
  int actions = 0;
  bool leavesWhenDue = false;
  DateTime startedAt;
};

TEST(GameClock, HoldsOneTaskPerIdentifierAndRemovesTasksBetweenPasses) {
  TempFolder folder;
  Engine engine({.dataFolder = folder.Path(), .now = "2026-01-05T10:00:00"});
  Probe early("early");
  TrueTime::Schedule(early);
  EXPECT_EQ(early.starts, 0) << "the time is not known yet";

  TrueTime::I();
  EXPECT_EQ(early.startedAt.ToIso(), "2026-01-05T10:00:00");
  EXPECT_EQ(early.actions, 1) << "started and updated in the first tick";

  Probe first("shared");
  Probe second("shared");
  Probe twice("twice");
  Probe leaving("leaving");
  leaving.leavesWhenDue = true;
  // The second probe takes the identifier over from the first, which gets no action. Scheduling
  // one probe twice starts it twice but leaves a single entry, so three frames give three actions,
  // not six.
  for (Probe* probe : {&first, &second, &twice, &twice, &leaving}) TrueTime::Schedule(*probe);
  for (int frame = 0; frame < 3; ++frame) engine.Step();
  EXPECT_EQ(first.actions, 0);
  EXPECT_EQ(second.actions, 3);
  EXPECT_EQ(twice.starts, 2);
  EXPECT_EQ(twice.actions, 3);
  EXPECT_EQ(leaving.actions, 1);

  TrueTime::Unschedule(second);
  TrueTime::Schedule(second);
  engine.Step();
  EXPECT_EQ(second.actions, 3) << "a removal that was asked for is carried out at the next tick";
}

TEST_F(TimersTest, TheClockFollowsRoundedFramesAndStallsButNotTheDevice) {
  const DateTime start = TrueTime::Now();
  Device::ShiftClock(TimeSpan::FromDays(1));
  Time::SetScale(0);
  Step(60);
  // Each frame counts as a whole 17 ms, even at time scale 0, so 60 frames make 1020 ms. The
  // stalled frame below adds its own 17 ms and the 10 s: 11037 ms in all.
  EXPECT_EQ(TrueTime::Now() - start, TimeSpan::FromMilliseconds(60 * 17));
  engine->Step(/*skippedSeconds=*/10);
  EXPECT_EQ(TrueTime::Now() - start, TimeSpan::FromMilliseconds(61 * 17 + 10'000));
}

TEST_F(TimersTest, SecondsOfPlayLeaveOutPausesAndSurviveAQuit) {
  Wait(3.5f);
  Time::SetScale(0);
  Wait(5);
  ReopenAfter(TimeSpan::FromHours(1));
  // Of 3.5 s played, 5 s paused and an hour away, the whole seconds of play count: 3.
  EXPECT_EQ(TrueTime::I().time_get_online_reward, 3);
}

TEST_F(TimersTest, EveryTimerRunsOutAcrossRestartsWithTheClockMovedBothWays) {
  struct Case {
    // A function, not a reference, because the user is asked for again after each restart.
    TimerSchedule& (*timer)();
    TimeSpan delay;
    bool startsByItself;
    // The formats differ: a full day reads 24:00:00 in one, while another drops whole days and
    // shows 00:00:00.
    const char* textAtStart;
  };
#define TIMER(member) []() -> TimerSchedule& { return User().member; }
  const Case cases[] = {
      {TIMER(onlineRewardSchedule), TimeSpan::FromSeconds(30), true, "00:00:30"},
      {TIMER(freeCoinSchedule), TimeSpan::FromHours(6), true, "06:00:00"},
      {TIMER(freeCoinVideoSchedule), TimeSpan::FromMinutes(2), false, "00:02:00"},
      {TIMER(freeGemSchedule), TimeSpan::FromHours(6), true, "06:00:00"},
      {TIMER(freeGemVideoSchedule), TimeSpan::FromMinutes(2), false, "00:02:00"},
      {TIMER(commonChestSchedule), TimeSpan::FromDays(1), false, "00:00:00"},
      {TIMER(epicChestSchedule), TimeSpan::FromDays(3), true, "3D 00H 00M"},
      {TIMER(freeSpinVideoSchedule), TimeSpan::FromMinutes(3), false, "00:03:00"},
      {TIMER(onedaySchedule), TimeSpan::FromDays(1), true, "00H 00M 00S"},
      {TIMER(x2SuperSaleSchedule), TimeSpan::FromDays(1), false, "24:00:00"},
      {TIMER(saleHeroSchedule), TimeSpan::FromDays(1), false, "00H 00M 00S"},
      {TIMER(prandelPackSchedule), TimeSpan::FromDays(1), false, "24:00:00"},
      {TIMER(eventHelvikSchedule), TimeSpan::FromDays(7), true, "7D 00H 00M 00S"},
  };
#undef TIMER
  for (const auto& [timer, delay, startsByItself, textAtStart] : cases) {
    Prefs::DeleteAll();
    Restart();
    SCOPED_TRACE(timer().uniqueID);
    EXPECT_EQ(timer().IsCounDown(), startsByItself);
    const DateTime start = TrueTime::Now();
    timer().OnResetTimer();
    EXPECT_EQ(timer().GetTimer(), textAtStart);

    // A running timer keeps its end when it is reset again, whether the clock went back 30 days or
    // stands one second before the end.
    for (const DateTime time : {start - TimeSpan::FromDays(30), start + delay - kSecond}) {
      ReopenAt(time);
      timer().OnResetTimer();
      EXPECT_TRUE(timer().IsCounDown());
      EXPECT_EQ(timer().ExpiredTime, start + delay);
    }
    Wait(1);
    EXPECT_FALSE(timer().IsCounDown());
    ReopenAt(start + delay + kSecond);
    EXPECT_FALSE(timer().IsCounDown());
  }
}

TEST_F(TimersTest, ATimerThatRanOutInThisRunShowsTimeupOrRunsNegative) {
  EXPECT_EQ(User().commonChestSchedule.GetTimer(), "...");
  Step(2);
  User().commonChestSchedule.OnResetTimer();
  User().freeSpinVideoSchedule.OnResetTimer();
  // The one-day timer ended 5 min 3 s before this moment and counts on below zero.
  engine->Step(24 * 3600 + 5 * 60 + 3);
  EXPECT_EQ(User().commonChestSchedule.GetTimer(), "00:-05:-03");
  EXPECT_EQ(User().freeSpinVideoSchedule.GetTimer(), "Timeup");
}

TEST_F(TimersTest, ADamagedProfileCostsTheTimersAndNotTheLives) {
  Lives().AddLife(-7);
  User().commonChestSchedule.OnResetTimer();
  const std::string good = Prefs::GetString(UserUtils::userSaveKey);
  const auto replaced = [&](std::string_view from, std::string_view to) {
    // Works on a copy of the good text. The wanted part has to occur in it, or replace throws
    // std::out_of_range.
    return std::string(good).replace(good.find(from), from.size(), to);
  };
  const std::pair<std::string, bool> cases[] = {
      {good, true},
      {good.substr(0, good.size() / 2), false},
      {"garbage", false},
      {replaced("<life", "<other"), false},
      {replaced("time=\"", "time=\"9"), false},
      {replaced("currentMaxRank=\"1", "currentMaxRank=\"x"), false},
  };
  for (const auto& [text, survives] : cases) {
    Prefs::SetString(UserUtils::userSaveKey, text);
    // A matching checksum for each text leaves it to the reading of the text to fail. One
    // unreadable field is enough to lose the timer, yet the lives stay at 100 - 7 = 93, so they do
    // not depend on this text.
    Prefs::SetString(UserUtils::userCheckSumKey, UserUtils::CheckSum(text));
    ReopenAfter({});
    EXPECT_EQ(User().commonChestSchedule.IsCounDown(), survives) << text;
    EXPECT_EQ(Lives().LifeCurrent(), 93);
  }

  // The other way round: the text is well formed, but the checksum belongs to the unedited one.
  Prefs::SetString(UserUtils::userSaveKey, replaced("Player", "Edited"));
  Prefs::SetString(UserUtils::userCheckSumKey, UserUtils::CheckSum(good));
  ReopenAfter({});
  EXPECT_EQ(User().name, "Player");
}

TEST_F(TimersTest, LivesCatchUpInPhaseAndStopAtTheLimit) {
  Lives().AddLife(-10);
  Wait(1.1f);
  EXPECT_EQ(Lives().GetTimer(), "00:02:59");

  ReopenAfter(TimeSpan::FromMinutes(13));
  // At three minutes a life, 13 minutes give four lives and one minute over: 90 + 4 = 94, and the
  // countdown goes from 2:59 to 1:59.
  EXPECT_EQ(Lives().LifeCurrent(), 94);
  EXPECT_EQ(Lives().GetTimer(), "00:01:59");
  Wait(120);
  EXPECT_EQ(Lives().LifeCurrent(), 95);

  ReopenAfter(-TimeSpan::FromDays(1));
  EXPECT_EQ(Lives().LifeCurrent(), 95);
  ReopenAfter(TimeSpan::FromDays(400));
  EXPECT_EQ(Lives().LifeCurrent(), 100);
  EXPECT_TRUE(Lives().IsFull());
  // Lives above the limit of 100 are neither refilled nor cut back.
  Lives().AddLife(5);
  ReopenAfter(TimeSpan::FromDays(1));
  EXPECT_EQ(Lives().LifeCurrent(), 105);
}

TEST_F(TimersTest, ARefillFromCenturiesAgoIsCountedInOneStep) {
  Lives().AddLife(-10);
  Wait(1.1f);
  // Deep enough not to fill up: 4000 * 365 days at 480 lives a day give 700,800,000, which leaves
  // about -299,200,000, so the result still shows how many steps were counted.
  constexpr int kDeepDebt = -1'000'000'000;
  Lives().SetLifeCurrent(kDeepDebt);
  const TimeSpan away = TimeSpan::FromDays(4000 * 365);
  ReopenAfter(away);
  const double stepsAway =
      static_cast<double>(away.ticks) / TimeSpan::FromMinutes(LifeSystemTask::TimeLife).ticks;
  EXPECT_NEAR(Lives().LifeCurrent(), kDeepDebt + stepsAway, 1);
  EXPECT_FALSE(Lives().IsFull());
}

TEST_F(TimersTest, UnlimitedLivesCostNothingUntilTheirWindowEnds) {
  Lives().AddLife(-50);
  Lives().SetUnlimitedLives(1, 0);
  Lives().SetUnlimitedLives(0, 30);
  EXPECT_EQ(Lives().GetTimer(), "01:30:00");
  ReopenAfter(TimeSpan::FromMinutes(89));
  Lives().AddLife(-5);
  EXPECT_EQ(Lives().LifeCurrent(), 100);
  // Together with the 89 minutes this passes the end of the window. The lives then stand at 100,
  // not at the 50 + 29 that refilling alone would give.
  Wait(61);
  Lives().AddLife(-5);
  EXPECT_EQ(Lives().LifeCurrent(), 95);
}

}  // namespace
}  // namespace ink
