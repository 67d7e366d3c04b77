#pragma once

#include "core/config/ConfigDailyMission.h"

/// Where the "go" buttons lead. The two lists read a row's `eView` differently, and each ignores some.
namespace ink::Quests {

void GoForDailyTask(MissionView view);
void GoForAchievement(MissionView view);

}  // namespace ink::Quests
