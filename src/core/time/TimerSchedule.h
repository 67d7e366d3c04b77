#pragma once

#include <string>

#include "core/time/ScheduledTask.h"
#include "core/time/TimeText.h"

namespace ink {

class CurrentUser;

/// A countdown to one expiry that is kept in the profile: the mechanism behind every free chest, video
/// cooldown, sale and the daily reset. `Schedules.h` holds the thirteen, each stating its `Rules`.
class TimerSchedule : public ScheduledTask {
 public:
  /// What a timer without an expiry does when the game starts.
  enum class WhenIdle { Starts, Waits, WaitsUnsaved };
  /// What `GetTimer` shows once the expiry has passed.
  enum class WhenOver { ShowsTimeup, RunsNegative };

  struct Rules {
    const char* id;
    TimeSpan delay;
    WhenIdle whenIdle;
    std::string (*format)(TimeSpan) = TimeText::WholeHoursClock;
    WhenOver whenOver = WhenOver::ShowsTimeup;
  };

  TimerSchedule(CurrentUser& user, const Rules& rules);

  /// True up to and including the instant of the expiry.
  bool IsCounDown() const;
  /// Starts a new countdown and saves the profile, unless one is running.
  void OnResetTimer();
  /// The time left in this timer's format; "..." without an expiry.
  std::string GetTimer() const;

  std::optional<NextCall> OnStart(DateTime time) override;
  void Serialize(pugi::xml_node xml) const override;
  void Deserialize(pugi::xml_node xml) override;

  /// The end of the running or last countdown.
  std::optional<DateTime> ExpiredTime;

 protected:
  std::string FormatTimeLeft(std::string (*format)(TimeSpan)) const;
  /// Runs when `OnResetTimer` starts a countdown, before the save, so that both reach the disk together.
  virtual void OnRestart() {}

 private:
  void OnDue();

  CurrentUser& user_;
  const Rules rules_;
};

/// A one-day timer that screens show in a choice of formats.
class DayTimerSchedule : public TimerSchedule {
 public:
  DayTimerSchedule(CurrentUser& user, const char* id, WhenIdle whenIdle);

  bool IsCountDown() const { return IsCounDown(); }
  std::string GetTimerMinutesAndHour() const { return FormatTimeLeft(TimeText::HourMinute); }
  std::string GetTimerMinutesAndHourAndSecond() const { return FormatTimeLeft(TimeText::ComponentClock); }
};

}  // namespace ink
