#pragma once

#include "platform/base/Global.h"

namespace ink {

/// Developers' aids. All are off unless the command line asks for them.
struct LaunchSwitches {
  bool debugOptions = false;   ///< The debug panel can be opened.
  bool ClearCache = false;     ///< Start by erasing all saved data.
  bool isTest = false;         ///< Skip the tutorial; some screens grant test items.
  bool isUnlockLevel = false;  ///< Start with the first ten chapters won.

  static LaunchSwitches& Current() { return Global<LaunchSwitches>(); }
};

}  // namespace ink
