/*
 * Runs the game clock: it takes the device's time once, advances it by each frame's duration, and
 * lets every scheduled task check its due call. Tasks scheduled before the time is known wait in a
 * list of their own and start when it is read. Apart from this, the component counts seconds of
 * play for the online gifts and carries them from session to session.
 */
#include "core/time/TrueTime.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/time/ScheduledTask.h"
#include "platform/Engine.h"
#include "platform/base/Global.h"
#include "platform/base/Saturate.h"
#include "platform/base/Time.h"
#include "platform/system/Device.h"
#include "platform/system/Prefs.h"

namespace ink {
namespace {

constexpr char kOnlineSecondsKey[] = "time_get_online_reward";

using TaskList = std::vector<Handle<ScheduledTask>>;

/// Apart from the component, because tasks may be scheduled before it exists.
struct Clock {
  // Local time; empty until `Rountine` first reads the device.
  std::optional<DateTime> now;
  TimeSpan timeZone;
  TaskList tasks;
  TaskList unscheduledTasks;
  /// Scheduled before the time was known.
  TaskList waitingTasks;
};

void ReadDeviceTime(Clock& clock) {
  clock.now = Device::LocalNow();
  // The two readings lie microseconds apart, and no zone is finer than a minute.
  clock.timeZone = TimeSpan::FromMinutes(std::llround((*clock.now - Device::UtcNow()).TotalMinutes()));
  // `now` is already set, so `Schedule` starts these tasks instead of queueing them again. They
  // keep their order, and of two with one identifier the later stays.
  for (const auto& task : std::exchange(clock.waitingTasks, {})) {
    if (task) TrueTime::Schedule(*task);
  }
}

void Tick(Clock& clock, double seconds) {
  *clock.now += TimeSpan::FromMilliseconds(std::llround(seconds * 1000));
  // Leaving is put off until here, so that a task that unschedules itself during the pass below
  // does not shift those still to be updated.
  for (const auto& leaving : clock.unscheduledTasks) {
    const auto found = std::ranges::find(clock.tasks, leaving.Get(), &Handle<ScheduledTask>::Get);
    if (found != clock.tasks.end()) clock.tasks.erase(found);
  }
  clock.unscheduledTasks.clear();
  // By index: an action that schedules a task changes the list under the pass.
  for (size_t i = 0; i < clock.tasks.size(); ++i) {
    if (ScheduledTask* task = clock.tasks[i].Get()) task->Update(*clock.now);
  }
}

}  // namespace

INK_COMPONENT(TrueTime);

bool TrueTime::IsKnown() { return Global<Clock>().now.has_value(); }

DateTime TrueTime::Now() {
  if (!IsKnown()) throw std::logic_error("Current time is unknow. NTP servers are not avaliable.");
  return *Global<Clock>().now;
}

TimeSpan TrueTime::Zone() { return Global<Clock>().timeZone; }

void TrueTime::Schedule(ScheduledTask& task) {
  Clock& clock = Global<Clock>();
  if (!clock.now) {
    clock.waitingTasks.emplace_back(&task);
    return;
  }
  // Scheduling a task again thus moves it to the end and starts it afresh. Handles of destroyed
  // tasks are dropped first, before their identifier would be read.
  std::erase_if(clock.tasks, [&](const Handle<ScheduledTask>& other) {
    return !other || (!task.uniqueID.empty() && other->uniqueID == task.uniqueID);
  });
  clock.tasks.emplace_back(&task);
  // Overwrites `nextCall` with what `OnStart` answers.
  task.Initialize(*clock.now);
}

void TrueTime::Unschedule(ScheduledTask& task) { Global<Clock>().unscheduledTasks.emplace_back(&task); }

void TrueTime::OnResetTimeGetRewardOnline() {
  time_get_online_reward = 0;
  // Otherwise the store would hold the old seconds until the game quits.
  Prefs::SetInt(kOnlineSecondsKey, 0);
}

void TrueTime::OnCreate() {
  if (IsInstanceNew()) GetNode().KeepAcrossScenes();
  // Loaded before the counting routine starts, so that new seconds add to the earlier ones.
  time_get_online_reward = Prefs::GetInt(kOnlineSecondsKey);
  Engine::Current().quitting.Subscribe(this,
                                       [this] { Prefs::SetInt(kOnlineSecondsKey, time_get_online_reward); });
  StartRoutine(Rountine());
  StartRoutine(NextOneSecond());
}

Routine TrueTime::Rountine() {
  Clock& clock = Global<Clock>();
  // The clock outlives the component, so one created later goes on from the time already reached.
  if (!clock.now) ReadDeviceTime(clock);
  for (;;) {
    Tick(clock, Time::WallDelta());
    co_await NextFrame();
  }
}

Routine TrueTime::NextOneSecond() {
  for (;;) {
    co_await Seconds(1.0f);
    time_get_online_reward = SaturatingAdd(time_get_online_reward, 1);
  }
}

}  // namespace ink
