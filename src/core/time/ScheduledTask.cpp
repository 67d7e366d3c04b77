/*
 * Builds due calls and runs them once the time that the clock hands to `Update` has reached
 * theirs. A task without a call only asks to leave.
 */
#include "core/time/ScheduledTask.h"

#include <cmath>
#include <pugixml.hpp>

#include "core/time/TrueTime.h"
#include "platform/base/Guard.h"

namespace ink {

ScheduledTask::NextCall::NextCall(Action action, DateTime time) : time(time), action(std::move(action)) {}

ScheduledTask::NextCall::NextCall(Action action, TimeSpan span)
    : NextCall(std::move(action), TrueTime::Now() + span) {}

// Rounded to whole milliseconds: 0.0016 s becomes 2 ms. Like every span, it needs a known game
// time, or `Now` throws.
ScheduledTask::NextCall::NextCall(Action action, float spanSeconds)
    : NextCall(std::move(action), TimeSpan::FromMilliseconds(std::llrint(spanSeconds * 1000.0))) {}

void ScheduledTask::Serialize(pugi::xml_node) const {}

void ScheduledTask::Deserialize(pugi::xml_node) {}

void ScheduledTask::Update(DateTime currentTime) {
  if (!nextCall) {
    TrueTime::Unschedule(*this);
  } else if (nextCall->time <= currentTime) {
    // A copy, because the action usually replaces the call that holds it.
    const Action action = nextCall->action;
    Guarded(uniqueID, action);
  }
}

}  // namespace ink
