#pragma once

#include <optional>
#include <string>

#include "platform/base/Event.h"
#include "platform/system/DateTime.h"

namespace pugi {
class xml_node;
}

namespace ink {

/// Something that the game clock calls every frame, and that acts when its due time has come.
///
/// The clock does not own its tasks: a task leaves the clock when it is destroyed.
class ScheduledTask : public Object {
 public:
  /// An action and the time at which it falls due.
  struct NextCall {
    NextCall(Action action, DateTime time);
    /// Due that long after the game clock's present.
    NextCall(Action action, TimeSpan span);
    NextCall(Action action, float spanSeconds);

    DateTime time;
    Action action;
  };

  explicit ScheduledTask(std::string uniqueID) : uniqueID(std::move(uniqueID)) {}

  /// Called when the task is scheduled; answers its first due call, if it has one.
  virtual std::optional<NextCall> OnStart(DateTime time) = 0;
  /// Writes the task's state as attributes of its element in the profile.
  virtual void Serialize(pugi::xml_node xml) const;
  /// Throws `std::invalid_argument` when the element holds a bad value.
  virtual void Deserialize(pugi::xml_node xml);

  void Initialize(DateTime dateTime) { nextCall = OnStart(dateTime); }
  /// Runs the due call. It stays in place, and runs again, until its action replaces it.
  void Update(DateTime currentTime);

  /// `when` is a `DateTime`, a `TimeSpan` from now, or seconds from now.
  template <class When>
  void SetNextCall(Action action, When when) {
    nextCall = NextCall(std::move(action), when);
  }

  /// The clock holds one task per identifier. Tasks without one never replace each other.
  const std::string uniqueID;
  /// A task with nothing due leaves the clock at its next update.
  std::optional<NextCall> nextCall;
};

}  // namespace ink
