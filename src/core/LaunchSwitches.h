#pragma once

#include "platform/base/Global.h"

namespace ink {

/// Developers' aids. All are off unless the command line asks for them.
struct LaunchSwitches {
  bool debugOptions = false;  ///< The debug panel can be opened.

  static LaunchSwitches& Current() { return Global<LaunchSwitches>(); }
};

}  // namespace ink
