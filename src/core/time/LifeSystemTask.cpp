/*
 * Counts lives up to 100, one every three minutes, by means of a single due call that `OnDue`
 * replaces each time it runs. That call waits for the end of unlimited lives, for the next life,
 * or, with a full count, for a poll one second later. Spending therefore need not start the refill
 * itself: the poll finds the count below the maximum and sets `nextLifeTime_`. The count goes
 * straight to the settings store, while the two times go through the profile's save.
 */
#include "core/time/LifeSystemTask.h"

#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "core/time/ProfileXml.h"
#include "core/time/TrueTime.h"
#include "platform/base/Log.h"
#include "platform/base/Saturate.h"
#include "platform/system/Prefs.h"

namespace ink {
namespace {

constexpr char kLifeKey[] = "life";
constexpr TimeSpan kCooldown = TimeSpan::FromMinutes(LifeSystemTask::TimeLife);
/// How often a full count looks whether a life has been spent.
constexpr TimeSpan kPollInterval = TimeSpan::FromSeconds(1);

}  // namespace

LifeSystemTask::LifeSystemTask(CurrentUser& user) : ScheduledTask("Life"), user_(user) {}

int LifeSystemTask::LifeCurrent() const { return Prefs::GetInt(kLifeKey, MaxLife); }

void LifeSystemTask::SetLifeCurrent(int lives) { Prefs::SetInt(kLifeKey, lives); }

void LifeSystemTask::AddLife(int life) {
  // The window counts as open until `OnDue` clears its end, and until then both spending and gains
  // are dropped.
  if (TrueTime::IsKnown() && unlimitedLivesEnd_) return;
  if (LifeCurrent() >= 0) SetLifeCurrent(SaturatingAdd(LifeCurrent(), life));
  user_.Save();
  DataManager::I().OnItemChange.Raise();
  UpdateNotification();
}

void LifeSystemTask::Refuel() {
  if (LifeCurrent() < MaxLife) SetLifeCurrent(MaxLife);
  nextLifeTime_.reset();
  // Replaces the pending call, which may still be set for the refill time just cleared. With a
  // full count `OnDue` does not save, hence the save below.
  OnDue();
  user_.Save();
  UpdateNotification();
}

void LifeSystemTask::SetUnlimitedLives(int hours, int minutes) {
  // A running window grows from its end: with 2 h left, adding 1 h 30 min gives 3 h 30 min.
  // Without a known time `Now` throws.
  const DateTime from = GetUnlimitedHours() > 0 ? *unlimitedLivesEnd_ : TrueTime::Now();
  unlimitedLivesEnd_ = from + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes);
  Refuel();
}

// Also true between spending from a full count and the poll that starts the refill. When it is
// false, `nextLifeTime_` is set, which `TimeToNextLife` relies on.
bool LifeSystemTask::IsFull() const { return !nextLifeTime_ || LifeCurrent() >= MaxLife; }

bool LifeSystemTask::HasLife() const { return GetUnlimitedHours() > 0 || LifeCurrent() > 0; }

float LifeSystemTask::GetUnlimitedHours() const {
  if (!TrueTime::IsKnown() || !unlimitedLivesEnd_) return 0;
  return std::max(0.0f, static_cast<float>((*unlimitedLivesEnd_ - TrueTime::Now()).TotalHours()));
}

std::optional<TimeSpan> LifeSystemTask::TimeToNextLife() const {
  if (IsFull() || *nextLifeTime_ <= TrueTime::Now()) return std::nullopt;
  return *nextLifeTime_ - TrueTime::Now();
}

float LifeSystemTask::GetLifeProgression() const {
  if (!TrueTime::IsKnown()) return 0;
  const double minutesLeft = TimeToNextLife().value_or(TimeSpan{}).TotalMinutes();
  // More than a whole cooldown is left after the device clock was set back.
  return static_cast<float>(std::max(0.0, 1 - minutesLeft / kCooldown.TotalMinutes()));
}

std::string LifeSystemTask::GetTimer() const {
  if (GetUnlimitedHours() > 0) return TimeText::WholeHoursClock(*unlimitedLivesEnd_ - TrueTime::Now());
  if (!TrueTime::IsKnown() || !nextLifeTime_) return TimeText::kUnknown;
  // A life that is due but not yet added shows a whole cooldown, "00:03:00", rather than a
  // negative time.
  return TimeText::WholeHoursClock(TimeToNextLife().value_or(kCooldown));
}

void LifeSystemTask::UpdateNotification() const { Log::Info("UpdateNotification"); }

ScheduledTask::NextCall LifeSystemTask::CallAt(std::optional<DateTime> time) {
  // The argument of `value_or` is evaluated even when `time` is set, so the game clock must be
  // known in either case.
  return {[this] { OnDue(); }, time.value_or(TrueTime::Now() + kPollInterval)};
}

std::optional<ScheduledTask::NextCall> LifeSystemTask::OnStart(DateTime time) {
  if (LifeCurrent() >= MaxLife) return CallAt(std::nullopt);
  if (unlimitedLivesEnd_) return CallAt(unlimitedLivesEnd_);
  if (!nextLifeTime_) {
    nextLifeTime_ = time + kCooldown;
    user_.Save();
  }
  UpdateNotification();
  return CallAt(nextLifeTime_);
}

void LifeSystemTask::OnDue() {
  // `Deserialize` schedules tasks before their profile is current; one that never becomes current
  // must not go on changing the shared count.
  if (!user_.IsMain()) {
    TrueTime::Unschedule(*this);
    return;
  }
  if (unlimitedLivesEnd_) {
    if (*unlimitedLivesEnd_ <= TrueTime::Now()) {
      unlimitedLivesEnd_.reset();
    } else {
      UpdateNotification();
    }
    // After the window has closed its end is empty, so this polls, and the ordinary refill resumes
    // a second later.
    nextCall = CallAt(unlimitedLivesEnd_);
    user_.Save();
    return;
  }

  if (LifeCurrent() >= MaxLife) {
    nextLifeTime_.reset();
  } else if (nextLifeTime_) {
    CatchUp();
  } else {
    nextLifeTime_ = TrueTime::Now() + kCooldown;
    UpdateNotification();
  }
  nextCall = CallAt(nextLifeTime_);
  // Skipped while the count is full, or the poll would write the profile every second.
  if (nextLifeTime_) user_.Save();
}

void LifeSystemTask::CatchUp() {
  // Whole steps keep the refill's phase, so time away from the game is counted exactly. They are counted by
  // division, because a stored time from long ago would take millions of steps.
  const int lives = LifeCurrent();
  const int64_t behind = (TrueTime::Now() - *nextLifeTime_).ticks;
  // Rounds up, so that the next life lies ahead again: 7 minutes behind gives 3 steps, moving the
  // time by 9 minutes to 2 minutes from now. At exactly the due instant it gives none, and the
  // life comes with a later tick.
  const int64_t stepsDue = behind > 0 ? (behind - 1) / kCooldown.ticks + 1 : 0;
  // Stops at the maximum: with 98 lives and 3 steps due, 2 are taken.
  const int64_t steps = lives < MaxLife ? std::min<int64_t>(stepsDue, int64_t{MaxLife} - lives) : 0;
  *nextLifeTime_ += TimeSpan{steps * kCooldown.ticks};
  SetLifeCurrent(Saturate(lives + steps));
  if (lives + steps >= MaxLife) nextLifeTime_.reset();
  UpdateNotification();
  DataManager::I().OnItemChange.Raise();
}

void LifeSystemTask::Serialize(pugi::xml_node xml) const {
  ProfileXml::WriteTime(xml, "time", nextLifeTime_);
  ProfileXml::WriteTime(xml, "unlimited", unlimitedLivesEnd_);
}

void LifeSystemTask::Deserialize(pugi::xml_node xml) {
  nextLifeTime_ = ProfileXml::ReadTime(xml, "time");
  unlimitedLivesEnd_ = ProfileXml::ReadTime(xml, "unlimited");
}

}  // namespace ink
