#pragma once

#include "platform/scene/SingletonMono.h"
#include "platform/system/DateTime.h"

namespace ink {

class ScheduledTask;

/// The game clock, and the runner of the timed tasks.
///
/// It reads the device's local time once, when it is created, and from then on advances by frame time
/// alone, so setting the device clock during a run skips no wait. It also counts the seconds of play
/// that the online gifts ask for.
class TrueTime : public SingletonMono<TrueTime> {
 public:
  static bool IsKnown();
  /// Throws `std::logic_error` until the clock is known.
  static DateTime Now();
  /// Local time minus UTC.
  static TimeSpan Zone();

  /// Starts the task, in place of any with its identifier: at once, or when the clock becomes known.
  static void Schedule(ScheduledTask& task);
  /// Removes the task at the next tick.
  static void Unschedule(ScheduledTask& task);

  void OnResetTimeGetRewardOnline();

  /// Seconds of unpaused play since the last online gift or daily reset; stored when the game quits.
  int time_get_online_reward = 0;

 private:
  void OnCreate() override;
  Routine Rountine();
  Routine NextOneSecond();
};

}  // namespace ink
