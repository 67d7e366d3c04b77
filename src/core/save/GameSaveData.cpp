/*
 * Gives a new player's record its starting values, pulls a loaded record's index values back into
 * range, and derives the daily gift's cell from `playedDay`. The constructor runs `InitData`, so
 * members absent from a stored record keep these starting values. `Week` and `DailyGiftDay` count
 * on `playedDay` not being negative, which `Repair` ensures.
 */
#include "core/save/GameSaveData.h"

#include <algorithm>

#include "core/config/ConfigDataManager.h"
#include "core/save/DateTimeHelper.h"

namespace ink {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kLastGiftWeek = 3;

/// The same day and time of the year before; a leap day falls back to the 28th.
DateTime YearBefore(DateTime date) {
  const bool isLeapDay = date.Month() == 2 && date.Day() == 29;
  return DateTime::FromCalendar(date.Year() - 1, date.Month(), isLeapDay ? 28 : date.Day()) +
         date.TimeOfDay();
}

}  // namespace

GameSaveData::GameSaveData() { InitData(); }

void GameSaveData::InitData() {
  // Members not set in this method keep their values when it runs again on a used record.
  stones = {};
  freeRevival = commonkey = epickey = brell = ticket_spin = diamond = 0;
  dayLogin = playedDay = rewardVideoView = lastHeroChoose = 0;
  isGetFreeVideoReward = false;
  get_online_reward_counter = get_online_reward_counter_video = -1;
  starterPackTime = DateTimeHelper::GetTimeNow();
  lastFreeCasino = YearBefore(starterPackTime);
}

bool GameSaveData::Repair() {
  playedDay = std::max(playedDay, 0);
  if (!ConfigDataManager::I().configHeroData.Contains(lastHeroChoose)) lastHeroChoose = 0;
  get_online_reward_counter = std::max(get_online_reward_counter, -1);
  get_online_reward_counter_video = std::max(get_online_reward_counter_video, -1);
  return true;
}

int GameSaveData::Week() const { return std::min(playedDay / kDaysPerWeek, kLastGiftWeek); }
// Day 30 gives week min(4, 3) = 3 and cell 3 * 7 + 2 = 23.
int GameSaveData::DailyGiftDay() const { return Week() * kDaysPerWeek + playedDay % kDaysPerWeek; }

}  // namespace ink
