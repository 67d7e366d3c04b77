/*
 * Derives the state of each online gift from saved counters, flags and the elapsed wait, and
 * records what has been collected. No state is stored: `TimedState` and `VideoState` work it out
 * at every call, so callers must ask again after a mark. Both marks end in `CountAndSave`, after
 * their own changes, so that the save includes the new counter.
 */
#include "economy/gifts/OnlineGifts.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/heroes/RandomPicks.h"
#include "core/save/DataManager.h"
#include "core/time/TrueTime.h"

namespace ink::OnlineGifts {
namespace {

using enum ItemState;

constexpr int kCoinsPerChapter = 1000;
constexpr int kGemsPerChapter = 30;

StoredFlag VideoCollected(int row) { return StoredFlag(fmt::format("onlinereward.itemonline{}", row)); }

void CountAndSave() {
  DataManager::I().UpdateDailyMission(TypeMission::ONLINE_GIFT, 1);
  DataManager::I().SaveGameData();
}

}  // namespace

// Falls below zero once the wait is over: 200 elapsed seconds leave 40, and 250 give -10.
int SecondsLeft() { return kWaitSeconds - TrueTime::I().time_get_online_reward; }

// With a counter of 1, rows 0 and 1 are collected, row 2 runs on the timer, and row 3 waits for
// row 2.
ItemState TimedState(int row) {
  const int last = DataManager::I().saveData.get_online_reward_counter;
  if (row <= last) return COLLECTED;
  if (row - 1 > last) return WAIT_COUNTDOWN;
  return SecondsLeft() <= 0 ? WAIT_COLLECT : TIMER_COUNTDOWN;
}

ItemState VideoState(int row) {
  if (row > 0 && !VideoCollected(row - 1)) return WAIT_COUNTDOWN;
  if (VideoCollected(row)) return COLLECTED;
  const GameSaveData& save = DataManager::I().saveData;
  const int last = save.get_online_reward_counter;
  return row > last || save.get_online_reward_counter_video > last ? TimedState(row) : WAIT_COLLECT;
}

Item ItemOf(CurrencyType currency, int value) {
  switch (currency) {
    case CurrencyType::BRELLE: return {TypeItem::COIN, value};
    case CurrencyType::GEM: return {TypeItem::GEM, value};
    case CurrencyType::KEY_EPIC: return {TypeItem::EPIC_KEY, value};
    case CurrencyType::KEY_COMMON: return {TypeItem::COMMON_KEY, value};
    case CurrencyType::STONE: return {TypeItem::STONE, value};
    case CurrencyType::TICKET_SPIN: return {TypeItem::TICKET_SPIN, value};
    default: throw std::invalid_argument(fmt::format("{} cannot be a gift", ToString(currency)));
  }
}

// Works on a copy, so repeated calls do not add up. With `MapCurrent` at 3, a base of 500 coins
// becomes 3500 and one of 10 gems becomes 100; other items keep their value.
Item Grown(Item base) {
  const int chapter = DataManager::I().MapCurrent;
  if (base.type == TypeItem::COIN) base.value += kCoinsPerChapter * chapter;
  if (base.type == TypeItem::GEM) base.value += kGemsPerChapter * chapter;
  return base;
}

void MarkTimedCollected(int row) {
  // The counter is set, not raised, so marking a row also makes the rows before it count as
  // collected.
  DataManager::I().saveData.get_online_reward_counter = row;
  TrueTime::I().OnResetTimeGetRewardOnline();
  CountAndSave();
}

void MarkVideoCollected(int row) {
  int& videos = DataManager::I().saveData.get_online_reward_counter_video;
  videos = SaturatingAdd(videos, 1);
  VideoCollected(row) = true;
  CountAndSave();
}

void Hand(Item gift, const std::string& location, bool isX2) {
  if (gift.type == TypeItem::STONE) gift.id = RandomPicks::RandomStoneCommon();
  gift.ShowGrant(location, isX2);
}

}  // namespace ink::OnlineGifts
