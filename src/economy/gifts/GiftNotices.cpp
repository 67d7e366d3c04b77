/*
 * Works out the notice dots from the save data, the gift timer and Prefs on each call, so there is
 * no stored state to refresh.
 */
#include "economy/gifts/GiftNotices.h"

#include <fmt/core.h>

#include "core/save/DataManager.h"
#include "economy/gifts/OnlineGifts.h"
#include "platform/system/Prefs.h"

namespace ink::GiftNotices {
namespace {

constexpr int kLastOnlineGift = 10;
constexpr std::array kFreeGiftCaps{5, 3, 5, 5};

}  // namespace

bool Daily() {
  const DataManager& data = DataManager::I();
  return !data.isCollectDailyGift || !data.isCollectNextDailyGiftByAds;
}

bool Online() {
  // Both parts are needed: once the counter reaches 10, an expired timer no longer raises the dot.
  return OnlineGifts::SecondsLeft() <= 0 &&
         DataManager::I().saveData.get_online_reward_counter < kLastOnlineGift;
}

bool Free() {
  for (size_t row = 0; row < kFreeGiftCaps.size(); ++row) {
    if (Prefs::GetInt(fmt::format("daily_freegift_{}", row)) >= kFreeGiftCaps[row]) return false;
  }
  return true;
}

}  // namespace ink::GiftNotices
