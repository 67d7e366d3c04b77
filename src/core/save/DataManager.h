#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/config/CurrencyType.h"
#include "core/config/TypeMission.h"
#include "core/save/AchievementData.h"
#include "core/save/GameSaveData.h"
#include "core/save/PiggyBankData.h"
#include "core/save/RewardStarData.h"
#include "core/save/ShopFragmentData.h"
#include "core/save/StoredProgress.h"
#include "core/save/TalentData.h"
#include "core/save/TournamentData.h"
#include "core/save/WinCache.h"
#include "platform/base/Event.h"
#include "platform/scene/SingletonMono.h"

namespace ink {

/// An item earned or spent, as analytics wants to hear of it.
struct CurrencyFlow {
  bool isEarn = false;
  /// "coin", "gem", "stone_2", "hero_5" and so on.
  std::string item;
  /// In decimal.
  std::string amount;
  std::string location;

  bool operator==(const CurrencyFlow&) const = default;
};

/// Owns the player's saved progress: the main record, the side records and the plain stored keys.
///
/// Every currency operation applies its change, saves, raises `OnItemChange` and then `OnCurrencyFlow`;
/// `location` names the screen that asked. Spending never tests the balance, so callers do. Counts stop at
/// the limits of `int`. A stored record that cannot be used is set aside and replaced by a fresh one of that
/// kind alone.
class DataManager : public SingletonMono<DataManager>, public StoredProgress {
 public:
  /// Grants with this location are kept from analytics.
  static constexpr std::string_view kCheatLocation = "cheat";

  /// Loads every record, then calls `callback` when it is given. The tables must be loaded.
  void Init(const std::function<void()>& callback = {});
  void LoadSaveGameData();
  void SaveGameData();

  // Currencies and items.
  int brell() const { return saveData.brell; }
  int diamond() const { return saveData.diamond; }
  int commonkey() const { return saveData.commonkey; }
  int epickey() const { return saveData.epickey; }
  int ticket_spin() const { return saveData.ticket_spin; }
  /// Any other id than 0 to 6 reads tier 0.
  int GetStone(int id) const;
  int GetFragment(int index_hero) const;

  void AddBrell(int brell, std::string_view location);
  void SpendBrell(int brell, std::string_view location);
  void AddDiamond(int diamond, std::string_view location);
  void SpendDiamond(int diamond, std::string_view location);
  void AddEpicKey(int key, std::string_view location);
  void SpendEpicKey(int key, std::string_view location);
  void AddCommonKey(int key, std::string_view location);
  void SpendCommonKey(int key, std::string_view location);
  void AddTicketSpin(int ticket, std::string_view location);
  void SpendTicketSpin(int ticket, std::string_view location);
  void EarnStone(int id, int value, std::string_view location);
  void SpendStone(int id, int value, std::string_view location);
  void AddFreeRevival(int value, std::string_view location);
  void SpendFreeRevival(std::string_view location);
  /// A negative `value` spends.
  void AddFragment(int index_hero, int value, std::string_view location);
  void AddAdReward();
  void UnlockAds();
  void LockAds();

  // The day and its tasks.
  /// Starts a new game day, if the profile's one-day timer has run out.
  void CheckResetNewDay();
  /// Does not save.
  void ResetDailyTask(bool newday);
  /// The reference is good until the next daily reset.
  DailyTaskData& GetDailyMission(TypeMission taskID);
  void UpdateDailyMission(TypeMission taskID, int num);
  void ClaimedDailyMission(TypeMission taskID);

  // The tournament.
  void LoadTournamentData();
  void SaveTournamentData();
  /// Draws a new bracket without saving it.
  void ResetTournamentData() { tournamentData.Reset(); }
  /// Both save the bracket at once.
  void OnWinTournament();
  void OnLoseTournament();
  /// Forgets the stored bracket, so that the next load draws a new one.
  void OnClearTour();

  // Talents.
  void LoadTalentData();
  void SaveTalentData();
  /// -1 while the talent is not learned.
  int GetTalentLevel(ETalent talent) const;
  void UpgradeTalent(ETalent talent);
  void UpTalentUpgradeCount();
  void AddSlotTalentUpgrade();
  bool CanUpgradeTalent() const { return talentData.upgradeCount < talentData.upgradeSlot; }
  bool IsMaxUpgradeTalent() const;
  int GetTalentUpgradeCount() const { return talentData.upgradeCount; }
  /// Once per installation, grants the upgrades for campaign levels that are already won.
  void CheckFirstTalent();

  // Achievements.
  void LoadAchievement();
  void SaveAchievement();
  /// Null when the table has no such row. Do not keep the pointer, and save after changing the note.
  AchievementDataNote* GetAchievement(TypeMission typeMission);
  /// Adds to an achievement's progress and saves it.
  void CountAchievement(TypeMission typeMission, int amount = 1);

  // The fragment shop.
  void LoadDataShopFragment();
  void SaveFragmentData();
  void OnNewDataShopFragment();

  // The piggy bank.
  void LoadPiggyBankData();
  void SavePiggyBankData();
  /// Does not save.
  void ResetPiggyBank() { piggyBankData.Reset(); }
  /// The daily step: opens a bank that was smashed.
  void LoadDalyPiggyBank();

  // The star tracks.
  void LoadDataRewardStar();
  void SaveRewardStar();
  /// Adds a cell to a chapter's track when it has none of that index.
  void OnDataRewardStar(int idcell, int idmap);

  // The unclaimed campaign win.
  void CacheLevelWin(const WinCache& winCache);
  /// `isWin` is false when there is none.
  WinCache GetCacheLevelWin();
  void ClearCacheLevelWin();

  /// Once per installation, opens chapter 11 to a player who stands at the end of chapter 10 or beyond.
  void CheckNewMap();

  /// Loading found no usable main record.
  bool firstLaunch = false;
  /// Whoever writes a field directly calls `SaveGameData`; the same goes for the other records.
  GameSaveData saveData;
  TournamentData tournamentData;
  TalentData talentData;
  AchievementData achievementData;
  ShopFragmentData fragmentData;
  PiggyBankData piggyBankData;
  /// By chapter.
  std::array<RewardStarData, GameConfig::MAX_MAP> rewardStar;

  /// After every change of a currency, an item or the lives.
  Event<> OnItemChange;
  Event<const CurrencyFlow&> OnCurrencyFlow;
  Event<> OnDailyQuestUpdate;
  /// Raised by the piggy bank's dialog when it closes.
  Event<> OnBuyPiggy;

 private:
  void Earn(int& count, std::string item, int amount, std::string_view location);
  void Spend(int& count, std::string item, int amount, std::string_view location);
  void Store(int& count, int value);
};

}  // namespace ink
