/*
 * Keeps one expiry per timer and answers from it by comparing with the game clock, so a countdown
 * runs without a call on the clock. The clock is needed only to clear an expiry that was set when
 * the task started.
 */
#include "core/time/TimerSchedule.h"

#include "core/time/CurrentUser.h"
#include "core/time/ProfileXml.h"
#include "core/time/TrueTime.h"

namespace ink {

TimerSchedule::TimerSchedule(CurrentUser& user, const Rules& rules)
    : ScheduledTask(rules.id), user_(user), rules_(rules) {}

bool TimerSchedule::IsCounDown() const {
  return TrueTime::IsKnown() && ExpiredTime && *ExpiredTime >= TrueTime::Now();
}

void TimerSchedule::OnResetTimer() {
  // A running countdown is neither extended nor saved again.
  if (IsCounDown()) return;
  ExpiredTime = TrueTime::Now() + rules_.delay;
  OnRestart();
  user_.Save();
}

std::string TimerSchedule::GetTimer() const { return FormatTimeLeft(rules_.format); }

std::string TimerSchedule::FormatTimeLeft(std::string (*format)(TimeSpan)) const {
  if (!TrueTime::IsKnown() || !ExpiredTime) return TimeText::kUnknown;
  // Timers that run negative skip this and format the time since the expiry with a minus sign.
  if (rules_.whenOver == WhenOver::ShowsTimeup && !IsCounDown()) return "Timeup";
  return format(*ExpiredTime - TrueTime::Now());
}

std::optional<ScheduledTask::NextCall> TimerSchedule::OnStart(DateTime) {
  // An expiry that passed while the game was closed is due at once, and `OnDue` then clears it.
  if (ExpiredTime) return NextCall([this] { OnDue(); }, *ExpiredTime);
  // No call is returned for the new countdown, so the task leaves the clock while `ExpiredTime`
  // goes on counting.
  if (rules_.whenIdle == WhenIdle::Starts) ExpiredTime = TrueTime::Now() + rules_.delay;
  if (rules_.whenIdle != WhenIdle::WaitsUnsaved) user_.Save();
  return std::nullopt;
}

void TimerSchedule::OnDue() {
  // A screen may have restarted the timer since this call was set.
  if (ExpiredTime <= TrueTime::Now()) ExpiredTime.reset();
  TrueTime::Unschedule(*this);
}

void TimerSchedule::Serialize(pugi::xml_node xml) const { ProfileXml::WriteTime(xml, "time", ExpiredTime); }

void TimerSchedule::Deserialize(pugi::xml_node xml) { ExpiredTime = ProfileXml::ReadTime(xml, "time"); }

DayTimerSchedule::DayTimerSchedule(CurrentUser& user, const char* id, WhenIdle whenIdle)
    : TimerSchedule(user,
                    {id, TimeSpan::FromDays(1), whenIdle, TimeText::LetteredClock, WhenOver::RunsNegative}) {}

}  // namespace ink
