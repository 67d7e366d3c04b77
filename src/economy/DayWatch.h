#pragma once

#include <utility>

#include "core/save/DataManager.h"

namespace ink {

/// Lets a panel that counts down to the daily reset begin the new day while the player is looking at it.
class DayWatch {
 public:
  /// Runs the daily reset if it is due. True at the first call, and then once for each new day.
  bool HasDayChanged() {
    DataManager& data = DataManager::I();
    data.CheckResetNewDay();
    return std::exchange(day_, data.saveData.playedDay) != data.saveData.playedDay;
  }

 private:
  int day_ = -1;
};

}  // namespace ink
