#pragma once

#include "core/time/TimerSchedule.h"

namespace ink {

/// Kept in the profile only: the online gifts count seconds of play instead.
struct OnlineRewardSchedule : TimerSchedule {
  explicit OnlineRewardSchedule(CurrentUser& user)
      : TimerSchedule(user, {"OnlineRewardSchedule", TimeSpan::FromSeconds(30), WhenIdle::Starts}) {}
};

/// Lights the badge of the shop's coin tab.
struct FreeCoinSchedule : TimerSchedule {
  explicit FreeCoinSchedule(CurrentUser& user)
      : TimerSchedule(user, {"FreeCoinSchedule", TimeSpan::FromHours(6), WhenIdle::Starts}) {}
};

/// The cooldown of the free coins by video.
struct FreeCoinVideoSchedule : TimerSchedule {
  explicit FreeCoinVideoSchedule(CurrentUser& user)
      : TimerSchedule(user, {"FreeCoinVideoSchedule", TimeSpan::FromMinutes(2), WhenIdle::Waits}) {}
};

/// Lights the badge of the shop's gem tab.
struct FreeGemSchedule : TimerSchedule {
  explicit FreeGemSchedule(CurrentUser& user)
      : TimerSchedule(user, {"FreeGemSchedule", TimeSpan::FromHours(6), WhenIdle::Starts}) {}
};

/// The cooldown of the free gems by video.
struct FreeGemVideoSchedule : TimerSchedule {
  explicit FreeGemVideoSchedule(CurrentUser& user)
      : TimerSchedule(user, {"FreeGemVideoSchedule", TimeSpan::FromMinutes(2), WhenIdle::Waits}) {}
};

/// The wait for the next free common chest; the first is free at once.
struct CommonChestSchedule : TimerSchedule {
  explicit CommonChestSchedule(CurrentUser& user)
      : TimerSchedule(user, {"CommonChestSchedule", TimeSpan::FromDays(1), WhenIdle::Waits,
                             TimeText::ComponentClock, WhenOver::RunsNegative}) {}
};

/// The wait for the next free epic chest.
struct EpicChestSchedule : TimerSchedule {
  explicit EpicChestSchedule(CurrentUser& user)
      : TimerSchedule(user,
                      {"EpicChestSchedule", TimeSpan::FromDays(3), WhenIdle::Starts, TimeText::DayClock}) {}
};

/// The cooldown of the casino's spin by video.
struct FreeSpinVideoSchedule : TimerSchedule {
  explicit FreeSpinVideoSchedule(CurrentUser& user)
      : TimerSchedule(user, {"FreeSpinVideoSchedule", TimeSpan::FromMinutes(3), WhenIdle::Waits}) {}
};

/// The window of the pack sale.
struct PrandelPackSchedule : TimerSchedule {
  explicit PrandelPackSchedule(CurrentUser& user)
      : TimerSchedule(user, {"PrandelPackSchedule", TimeSpan::FromDays(1), WhenIdle::Waits}) {}
};

/// The window of the boss event.
struct EventHelvikSchedule : TimerSchedule {
  explicit EventHelvikSchedule(CurrentUser& user)
      : TimerSchedule(user, {"EventHelvikSchedule", TimeSpan::FromDays(7), WhenIdle::Starts,
                             TimeText::DayClockWithSeconds}) {}
};

/// The weekend's double-gem sale.
struct X2SuperSaleSchedule : TimerSchedule {
  explicit X2SuperSaleSchedule(CurrentUser& user)
      : TimerSchedule(user, {"X2SuperSaleSchedule", TimeSpan::FromDays(1), WhenIdle::Waits}) {}

 private:
  void OnRestart() override;
};

/// The gate of the daily reset, which runs only while this is not counting down.
struct OnedaySchedule : DayTimerSchedule {
  explicit OnedaySchedule(CurrentUser& user) : DayTimerSchedule(user, "OnedaySchedule", WhenIdle::Starts) {}
};

/// The window of the hero sale.
struct SaleHeroSchedule : DayTimerSchedule {
  explicit SaleHeroSchedule(CurrentUser& user)
      : DayTimerSchedule(user, "SaleHeroSchedule", WhenIdle::WaitsUnsaved) {}
};

}  // namespace ink
