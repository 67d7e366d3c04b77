/*
 * Loads the player's progress at the start and then applies the changes to currencies and items.
 * Loading reads the main record first, repairs the plain indexes, and goes on to the side records.
 * Most currency methods hand a reference to one count in `saveData` to `Earn` or `Spend`, which
 * write it through `Store` and then report the flow. Hero fragments take a path of their own,
 * because they live under separate stored keys.
 */
#include "core/save/DataManager.h"

#include <cstdlib>

#include "core/config/ConfigDataManager.h"
#include "core/save/StoredRecord.h"

namespace ink {
namespace {

constexpr char kSaveDataKey[] = "SAVE_GAME_DATA";
/// A stored text of no more characters than this is no record.
constexpr size_t kLongestStub = 10;

bool IsStoneTier(int id) { return id >= 0 && id < GameConfig::STONE_TIERS; }
std::string StoneItem(int id) { return "stone_" + std::to_string(id); }
/// Both the stored key and the name that analytics knows.
std::string FragmentItem(int heroId) { return "hero_" + std::to_string(heroId); }

// Writes only when the index is out of range: with a count of 10, 12 becomes 9 and -1 becomes 0.
// `count` must be at least 1, since `std::clamp` needs an upper bound that is not below the lower
// one.
void KeepBelow(StoredInt& index, int count) {
  if (index < 0 || index >= count) index = std::clamp(index.Get(), 0, count - 1);
}

/// Screens use these plain keys as indexes and as factors of prices, without a test of their own.
void RepairIndexes(StoredProgress& progress) {
  KeepBelow(progress.MapCurrent, GameConfig::MAX_MAP);
  KeepBelow(progress.MapHardCurrent, GameConfig::MAX_MAP);
  KeepBelow(progress.LevelCurrent, GameConfig::LEVELS_PER_MAP);
  KeepBelow(progress.LevelHardCurrent, GameConfig::LEVELS_PER_MAP);
  KeepBelow(progress.idHeroDailyDay7, ConfigDataManager::I().configHeroData.Count());
}

}  // namespace

INK_COMPONENT(DataManager);

// The callback runs after all records are loaded, so it can read any of them.
void DataManager::Init(const std::function<void()>& callback) {
  LoadSaveGameData();
  if (callback) callback();
}

void DataManager::LoadSaveGameData() {
  std::optional<GameSaveData> stored;
  if (Prefs::GetString(kSaveDataKey).size() > kLongestStub) stored = LoadRecord<GameSaveData>(kSaveDataKey);
  // True for a missing or too short text and also for a record that could not be loaded. In each
  // case the game goes on with a default `GameSaveData`.
  firstLaunch = !stored;
  saveData = stored.value_or(GameSaveData());

  // Must come before `CheckNewMap`, which compares the current chapter and level with the
  // campaign's limits.
  RepairIndexes(*this);
  LoadTournamentData();
  LoadTalentData();
  LoadAchievement();
  LoadDataShopFragment();
  LoadPiggyBankData();
  LoadDataRewardStar();
  CheckNewMap();
}

void DataManager::SaveGameData() { StoreRecord(kSaveDataKey, saveData, Flush::Now); }

// `count` is usually a field of `saveData`, so it has to be set before the record is saved.
// Listeners of `OnItemChange` run last and find the new value already stored.
void DataManager::Store(int& count, int value) {
  count = value;
  SaveGameData();
  OnItemChange.Raise();
}

// The flow reports the amount asked for, even when the count stops at its limit: 10 coins earned
// with room for 5 are reported as 10. A cheat grant still saves and raises `OnItemChange`; only
// the report is left out.
void DataManager::Earn(int& count, std::string item, int amount, std::string_view location) {
  Store(count, SaturatingAdd(count, amount));
  if (location == kCheatLocation) return;
  OnCurrencyFlow.Raise({true, std::move(item), std::to_string(amount), std::string(location)});
}

// Unlike `Earn`, this reports every location, `kCheatLocation` included.
void DataManager::Spend(int& count, std::string item, int amount, std::string_view location) {
  Store(count, SaturatingSubtract(count, amount));
  OnCurrencyFlow.Raise({false, std::move(item), std::to_string(amount), std::string(location)});
}

void DataManager::AddBrell(int brell, std::string_view location) {
  Earn(saveData.brell, "coin", brell, location);
}

void DataManager::SpendBrell(int brell, std::string_view location) {
  // Counted before the balance changes, so listeners that `Spend` wakes already see the new
  // achievement progress.
  CountAchievement(TypeMission::USINGMONNEY, brell);
  Spend(saveData.brell, "coin", brell, location);
}

void DataManager::AddDiamond(int diamond, std::string_view location) {
  Earn(saveData.diamond, "gem", diamond, location);
}

void DataManager::SpendDiamond(int diamond, std::string_view location) {
  CountAchievement(TypeMission::USINGDIAMO, diamond);
  Spend(saveData.diamond, "gem", diamond, location);
}

void DataManager::AddEpicKey(int key, std::string_view location) {
  Earn(saveData.epickey, "epic_key", key, location);
}

void DataManager::SpendEpicKey(int key, std::string_view location) {
  Spend(saveData.epickey, "epic_key", key, location);
}

void DataManager::AddCommonKey(int key, std::string_view location) {
  Earn(saveData.commonkey, "common_key", key, location);
}

void DataManager::SpendCommonKey(int key, std::string_view location) {
  Spend(saveData.commonkey, "common_key", key, location);
}

void DataManager::AddTicketSpin(int ticket, std::string_view location) {
  Earn(saveData.ticket_spin, "ticket_spin", ticket, location);
}

void DataManager::SpendTicketSpin(int ticket, std::string_view location) {
  Spend(saveData.ticket_spin, "ticket_spin", ticket, location);
}

int DataManager::GetStone(int id) const { return saveData.stones[IsStoneTier(id) ? id : 0]; }

void DataManager::EarnStone(int id, int value, std::string_view location) {
  // Takes the change when the id is no stone tier, so that no real count is touched and the array
  // is not read out of bounds. Saving and both events still happen: id 7 changes no stone but is
  // reported as "stone_7".
  int noTier = 0;
  Earn(IsStoneTier(id) ? saveData.stones[id] : noTier, StoneItem(id), value, location);
}

void DataManager::SpendStone(int id, int value, std::string_view location) {
  int noTier = 0;
  Spend(IsStoneTier(id) ? saveData.stones[id] : noTier, StoneItem(id), value, location);
}

void DataManager::AddFreeRevival(int value, std::string_view location) {
  // Unlike the other grants, this one is reported from every location.
  Store(saveData.freeRevival, SaturatingAdd(saveData.freeRevival, value));
  OnCurrencyFlow.Raise({true, "freeRevival", std::to_string(value), std::string(location)});
}

void DataManager::SpendFreeRevival(std::string_view location) {
  Spend(saveData.freeRevival, "freeRevival", 1, location);
}

int DataManager::GetFragment(int index_hero) const { return Prefs::GetInt(FragmentItem(index_hero)); }

// Writes the hero's own key through `Prefs` and leaves the main record unsaved, as no field of
// `saveData` changes.
void DataManager::AddFragment(int index_hero, int value, std::string_view location) {
  const std::string item = FragmentItem(index_hero);
  Prefs::SetInt(item, SaturatingAdd(GetFragment(index_hero), value));
  OnItemChange.Raise();
  if (location == kCheatLocation) return;
  // The sign moves into `isEarn`, so a value of -5 is reported as 5 spent. `std::llabs` works in a
  // wider type, because the lowest `int` has no positive counterpart in `int`.
  OnCurrencyFlow.Raise({value > 0, item, std::to_string(std::llabs(value)), std::string(location)});
}

// Goes through `Store`, so `OnItemChange` is raised although no currency flow is reported.
void DataManager::AddAdReward() {
  Store(saveData.totalAdsWatched, SaturatingAdd(saveData.totalAdsWatched, 1));
}

void DataManager::UnlockAds() {
  saveData.isUnlockAds = true;
  SaveGameData();
}

void DataManager::LockAds() {
  saveData.isUnlockAds = false;
  SaveGameData();
}

}  // namespace ink
