/*
 * Loads, changes and stores the side records that sit next to the main one: tournament, talents,
 * achievements, fragment shop, piggy bank, star tracks and the cached campaign win. Each has a key
 * of its own, so one that cannot be loaded is replaced without touching the others. The two checks
 * that run once per installation set a marker key before they do their work. The load methods need
 * the configuration tables, which decide the talent limit, the achievement rows and the length of
 * the star tracks.
 */
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "core/save/StoredRecord.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

constexpr char kTournamentKey[] = "tournament.data";
constexpr char talentDataKey[] = "corvath.talen.data";
constexpr char achievementKey[] = "com.wembric.achivement";
constexpr char strKeyData[] = "com.shop.fragment.data";
constexpr char keyPiggyBank[] = "com.piggybank.data";
constexpr char KeyDataStar[] = "com.rewardstar.data";
constexpr char kWinCacheKey[] = "cache.win.level";
constexpr char kFirstTalentKey[] = "corvath.talen.data.first";
constexpr char kNewMapKey[] = "quorl.check.map.new";

/// The chapters that the campaign had before it was extended.
constexpr int kEarlyChapters = 10;
constexpr int kLastLevel = GameConfig::LEVELS_PER_MAP - 1;
constexpr int kEasy = 0;

std::string StarTrackKey(int map) { return fmt::format("{}_{}", KeyDataStar, map); }
int MaxTalentsUpgrade() { return ConfigDataManager::I().configTalentData.MaxTalentsUpgrade(); }

}  // namespace

// The tournament.

void DataManager::LoadTournamentData() {
  if (auto stored = LoadRecord<TournamentData>(kTournamentKey)) {
    tournamentData = std::move(*stored);
  } else {
    // The new bracket stays in memory until `SaveTournamentData` runs, for example after the first
    // win or loss.
    ResetTournamentData();
  }
}

void DataManager::SaveTournamentData() { StoreRecord(kTournamentKey, tournamentData, Flush::Later); }

void DataManager::OnWinTournament() {
  tournamentData.Win();
  SaveTournamentData();
}

void DataManager::OnLoseTournament() {
  tournamentData.Lose();
  SaveTournamentData();
}

// Changes only the stored text; `tournamentData` keeps the old bracket until it is loaded or
// reset.
void DataManager::OnClearTour() { Prefs::SetString(kTournamentKey, ""); }

// Talents.

void DataManager::LoadTalentData() {
  const std::optional<TalentData> stored = LoadRecord<TalentData>(talentDataKey);
  talentData = stored.value_or(TalentData());
  // Comes after the assignment because `CheckFirstTalent` adds its slots to `talentData` and saves
  // it.
  if (!stored) CheckFirstTalent();
}

void DataManager::SaveTalentData() { StoreRecord(talentDataKey, talentData, Flush::Now); }

int DataManager::GetTalentLevel(ETalent talent) const {
  const auto index = static_cast<size_t>(talent);
  // A negative enum value turns into a huge index in the cast, so this one test covers both ends.
  return index < talentData.talents.size() ? talentData.talents[index].level : TalentDataNode::kUnlearned;
}

void DataManager::UpgradeTalent(ETalent talent) {
  const auto index = static_cast<size_t>(talent);
  // An unlearned talent stands at -1, so its first upgrade brings it to level 0. The call below
  // saves this change together with the count.
  if (index < talentData.talents.size()) ++talentData.talents[index].level;
  UpTalentUpgradeCount();
}

void DataManager::UpTalentUpgradeCount() {
  talentData.upgradeCount = SaturatingAdd(talentData.upgradeCount, 1);
  SaveTalentData();
}

void DataManager::AddSlotTalentUpgrade() {
  if (talentData.upgradeSlot >= MaxTalentsUpgrade()) return;
  ++talentData.upgradeSlot;
  SaveTalentData();
}

// Compares with the table's limit, not with the slots earned so far. With a limit of 20, 5 slots
// and 5 upgrades, `CanUpgradeTalent` is false but this is false too, since more slots can still
// come.
bool DataManager::IsMaxUpgradeTalent() const { return talentData.upgradeCount >= MaxTalentsUpgrade(); }

void DataManager::CheckFirstTalent() {
  constexpr int kFirstTalentLevel = 4;
  if (Prefs::GetInt(kFirstTalentKey) == 1) return;
  // Set before the slots are granted, so a later call returns at once and cannot grant them twice.
  Prefs::SetInt(kFirstTalentKey, 1);
  for (int map = 0; map < kEarlyChapters; ++map) {
    // The first chapter counts from level index 4 and the others from 0, and the last level of a
    // chapter never counts. If only indexes 0 to 5 of the first chapter are won, and both 4 and 5
    // lie before the last level, they give two slots.
    for (int level = map == 0 ? kFirstTalentLevel : 0; level < kLastLevel; ++level) {
      if (GetCompletedLevel(level, kEasy, map) && talentData.upgradeSlot < MaxTalentsUpgrade()) {
        ++talentData.upgradeSlot;
      }
    }
  }
  SaveTalentData();
}

// Achievements.

void DataManager::LoadAchievement() {
  achievementData = LoadRecord<AchievementData>(achievementKey).value_or(AchievementData());
  // A fresh record has no notes at all, and this fills it with one for each table row.
  achievementData.CheckConfig();
}

void DataManager::SaveAchievement() { StoreRecord(achievementKey, achievementData, Flush::Now); }

AchievementDataNote* DataManager::GetAchievement(TypeMission typeMission) {
  achievementData.CheckConfig();
  // Makes a mere lookup write the record too, because `CheckConfig` may just have changed the
  // notes.
  SaveAchievement();
  return achievementData.Find(typeMission);
}

void DataManager::CountAchievement(TypeMission typeMission, int amount) {
  // Gives a newly added row its note before the search, so that its first progress is not lost.
  achievementData.CheckConfig();
  if (AchievementDataNote* note = achievementData.Find(typeMission)) {
    note->number = SaturatingAdd(note->number, amount);
  }
  SaveAchievement();
}

// The fragment shop.

void DataManager::LoadDataShopFragment() {
  if (auto stored = LoadRecord<ShopFragmentData>(strKeyData)) {
    fragmentData = std::move(*stored);
  } else {
    // Draws and stores the offers at once, by the same path that the daily reset takes.
    OnNewDataShopFragment();
  }
}

void DataManager::SaveFragmentData() { StoreRecord(strKeyData, fragmentData, Flush::Later); }

void DataManager::OnNewDataShopFragment() {
  fragmentData = ShopFragmentData::Draw();
  SaveFragmentData();
}

// The piggy bank.

void DataManager::LoadPiggyBankData() {
  if (const auto stored = LoadRecord<PiggyBankData>(keyPiggyBank)) {
    piggyBankData = *stored;
    Log::Info("PiggyBankData loaded successfully.");
    return;
  }
  piggyBankData = {};
  ResetPiggyBank();
  Log::Info("No PiggyBankData found. Creating a new one.");
  // `ResetPiggyBank` does not save, so the new bank is stored here.
  SavePiggyBankData();
}

void DataManager::SavePiggyBankData() {
  StoreRecord(keyPiggyBank, piggyBankData, Flush::Now);
  Log::Info("PiggyBankData saved successfully.");
}

void DataManager::LoadDalyPiggyBank() {
  if (isBuyPiggy) {
    isBuyPiggy = false;
    // Valid ranks run from 0 to `kTiers` - 1, so a bank that has passed the last tier starts again
    // at the first.
    if (piggyBankData.iRank >= PiggyBankData::kTiers) piggyBankData.iRank = 0;
  }
  SavePiggyBankData();
}

// The star tracks.

void DataManager::LoadDataRewardStar() {
  bool hasNewCells = false;
  for (const ConfigStarReward::IdMap& track : ConfigDataManager::I().configStarReward.MapId) {
    // `at` throws if the table names a chapter outside the array.
    RewardStarData& record = rewardStar.at(track.map);
    record = LoadRecord<RewardStarData>(StarTrackKey(track.map)).value_or(RewardStarData());
    // Screens index the table and the record alike, so a record of another length is fitted to the table.
    hasNewCells |= record.lstCell.size() < track.Reward.size();
    // With 3 stored cells and 5 in the table, two default cells are added; with 6 stored, the last
    // is dropped. The comparison above has to come first, because afterwards the lengths are
    // equal.
    record.lstCell.resize(track.Reward.size());
    for (int cell = 0; cell < std::ssize(record.lstCell); ++cell) {
      // The ids follow from the position, which also gives the cells just added theirs.
      record.lstCell[cell].noteId = cell;
      record.lstCell[cell].IdMap = track.map;
    }
  }
  if (hasNewCells) SaveRewardStar();
}

void DataManager::SaveRewardStar() {
  for (int map = 0; map < GameConfig::MAX_MAP; ++map)
    StoreRecord(StarTrackKey(map), rewardStar[map], Flush::Later);
  // The records above are stored with `Flush::Later`, so that this one call writes them all out
  // together.
  Prefs::Save();
  Log::Info("RewardStarData saved.");
}

void DataManager::OnDataRewardStar(int idcell, int idmap) {
  if (idmap < 0 || idmap >= GameConfig::MAX_MAP) {
    Log::Error("Invalid idmap: {}", idmap);
    return;
  }
  RewardStarData& record = rewardStar[idmap];
  // An index below the track's length, negative ones included, leaves the record as it is.
  if (idcell < std::ssize(record.lstCell)) return;
  record.lstCell.push_back({.noteId = idcell, .IdMap = idmap});
  StoreRecord(StarTrackKey(idmap), record, Flush::Now);
}

// The campaign.

void DataManager::CacheLevelWin(const WinCache& winCache) { StoreRecord(kWinCacheKey, winCache, Flush::Now); }

WinCache DataManager::GetCacheLevelWin() { return LoadRecord<WinCache>(kWinCacheKey).value_or(WinCache()); }

void DataManager::ClearCacheLevelWin() {
  Prefs::SetString(kWinCacheKey, "");
  Prefs::Save();
}

void DataManager::CheckNewMap() {
  if (Prefs::HasKey(kNewMapKey)) return;
  // Set whether or not the player qualifies, so the test below is made once and never again.
  Prefs::SetInt(kNewMapKey, 1);
  // Chapters count from 0: a player at the last level of index 9, the tenth chapter, gets level 0
  // of index 10, the eleventh.
  if (MapCurrent >= kEarlyChapters - 1 && LevelCurrent == kLastLevel)
    OnUnlockedLevel(0, kEasy, kEarlyChapters);
}

}  // namespace ink
