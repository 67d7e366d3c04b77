#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/LifeSystemTask.h"
#include "core/time/Schedules.h"

namespace ink {

/// Who the player is.
struct User {
  std::string name = "Player";
  /// Country code in lower case; "un" while unknown.
  std::string cc = "un";
  /// The most rank-ups that any hero has reached.
  int currentMaxRank = 1;
};

/// The player's profile: the owner of the lives and of every timer, stored as one XML text.
///
/// It holds no currencies or progress. Reach it as `CurrentUser::main().epicChestSchedule`, and do not
/// keep the reference: clearing the data replaces the profile.
class CurrentUser : public User {
 public:
  CurrentUser();

  /// The current profile. The first use loads it and starts the game clock.
  static CurrentUser& main();
  /// Makes `user` current and schedules its tasks.
  static void SetMain(std::unique_ptr<CurrentUser> user);
  bool IsMain() const;

  /// Schedules every task but the pack sale's, which only a stored profile brings onto the clock.
  void Initialize();
  /// Writes the whole profile and flushes the store.
  void Save() const;

  std::string Serialize() const;
  /// Reads a profile and schedules its tasks. Throws `std::invalid_argument` on a text that is not one.
  static std::unique_ptr<CurrentUser> Deserialize(std::string_view xml);

  bool CompareTo(const CurrentUser& another) const { return userID == another.userID; }

  OnlineRewardSchedule onlineRewardSchedule{*this};
  FreeCoinSchedule freeCoinSchedule{*this};
  FreeCoinVideoSchedule freeCoinVideoSchedule{*this};
  FreeGemSchedule freeGemSchedule{*this};
  FreeGemVideoSchedule freeGemVideoSchedule{*this};
  CommonChestSchedule commonChestSchedule{*this};
  EpicChestSchedule epicChestSchedule{*this};
  OnedaySchedule onedaySchedule{*this};
  FreeSpinVideoSchedule freeSpinVideoSchedule{*this};
  X2SuperSaleSchedule x2SuperSaleSchedule{*this};
  SaleHeroSchedule saleHeroSchedule{*this};
  PrandelPackSchedule prandelPackSchedule{*this};
  EventHelvikSchedule eventHelvikSchedule{*this};
  LifeSystemTask lifeSystem{*this};

  std::string userID;
  std::string hardwareID;
  std::optional<DateTime> lastSave;
};

}  // namespace ink
