/*
 * Builds a hero's record from its table row and answers questions about the hero by joining that
 * record with the progress stored under its `saveKey`. `Load` makes sure that the lists by rank-up
 * reach `MaxRank_CanUp`, and `getRank_Upped` clamps the stored count to the same limit. Together
 * these let the other methods use the count as an index into those lists. Changing either side
 * alone would make `at` throw for some heroes.
 */
#include "core/heroes/HeroDataRecord.h"

#include "core/config/GameConfig.h"
#include "core/config/TableRows.h"
#include "core/match/PlayState.h"
#include "core/time/CurrentUser.h"
#include "platform/base/Log.h"
#include "platform/system/Prefs.h"

namespace ink {
namespace {

// These endings are joined straight to `saveKey`, with no separator added. Renaming one would cut
// players off from the progress stored under it.
constexpr char kUnlockKey[] = "unlock";
constexpr char kLevelKey[] = "level";
constexpr char kRankUpsKey[] = ".rankuped";
/// The shown level that teaches the ultra skill.
constexpr int kUltraLevel = 10;

/// The entry at `index`, or the last one when the list ends before it.
template <class List>
const auto& AtOrLast(const List& list, int index) {
  // Index 5 in a list of four gives entry 3. For an empty list `size() - 1` wraps to the largest
  // `size_t`, the index stays as it is and `at` throws.
  return list.at(std::min<size_t>(index, list.size() - 1));
}

HeroDataRecord::FeatureAtLevel ReadFeature(const Data& entry) {
  HeroDataRecord::FeatureAtLevel feature;
  feature.Level_Require = TableRows::Ranged(entry["Level_Require"], 1, GameConfig::MAX_HERO_LEVEL);
  entry.Require("idOption", feature.idOption);
  // A skill feature is described by text keys, the other kinds by a fraction, so each kind
  // requires different members.
  if (feature.idOption == HeroOption::Ultimate_Skill) {
    entry.Require("_name", feature._name);
    entry.Require("feature", feature.feature);
  } else {
    entry.Require("percent", feature.percent);
    entry.Read("isAllHeroes", feature.isAllHeroes);
  }
  return feature;
}

void ReadLimits(const Data& row, HeroDataRecord& hero) {
  row.Read("MaxLevel", hero.MaxLevel);
  row.Read("MaxLevel_UpRank", hero.MaxLevel_UpRank);
  if (const Data* rankUps = row.Find("MaxRank_CanUp")) {
    // The count indexes the five-entry tables of `Rankup`, which limits it to 0 to 4.
    hero.MaxRank_CanUp = TableRows::Ranged(*rankUps, 0, static_cast<int>(hero.rankup.MAX_LEVELUP.size()) - 1);
  }
  if (const Data* rankup = row.Find("rankup")) {
    rankup->Read("MAX_LEVELUP", hero.rankup.MAX_LEVELUP);
    rankup->Read("StoneRequire", hero.rankup.StoneRequire);
  }
}

}  // namespace

HeroDataRecord HeroDataRecord::Load(const Data& row, int id) {
  HeroDataRecord hero;
  hero.id = id;
  row.Require("name", hero.name);
  row.Require("saveKey", hero.saveKey);
  row.Require("levelData", hero.levelData);
  row.Require("btnZorvSprite", hero.btnZorvSprite);
  row.Require("btnUltraSprite", hero.btnUltraSprite);
  row.Read("isUnockDefault", hero.isUnockDefault);
  row.Read("isFirstRankUpByVideo", hero.isFirstRankUpByVideo);
  // Has to come before the lists below, whose required length depends on `MaxRank_CanUp`.
  ReadLimits(row, hero);

  const auto byRankUp = [&](std::string_view name, auto& list) {
    // One entry more than the number of rank-ups, because the state before the first one counts
    // too: with 3 rank-ups the indexes 0 to 3 are used.
    TableRows::AtLeast(row[name], hero.MaxRank_CanUp + 1);
    row.Require(name, list);
  };
  byRankUp("ranks", hero.ranks);
  byRankUp("skin_name", hero.skin_name);
  row.Read("useLevelDataWithRank", hero.useLevelDataWithRank);
  // Required only with the flag set, which is also the only case in which `getLevelData` reads the
  // list.
  if (hero.useLevelDataWithRank) byRankUp("levelDataWithRanks", hero.levelDataWithRanks);
  row.Read("useIconSkillWithRank", hero.useIconSkillWithRank);
  if (hero.useIconSkillWithRank) {
    byRankUp("btnZorvSprites", hero.btnZorvSprites);
    byRankUp("btnUltraSprites", hero.btnUltraSprites);
  }

  for (const Data& entry : TableRows::Exactly(row["feature_atlevel"], kFeatureCount)) {
    hero.feature_atlevel.push_back(ReadFeature(entry));
  }
  return hero;
}

bool HeroDataRecord::getUnlocked() const {
  // A hero with nothing stored falls back to the table's default. Any stored value other than 1
  // counts as locked.
  return Prefs::GetInt(saveKey + kUnlockKey, isUnockDefault ? 1 : 0) == 1;
}

void HeroDataRecord::setUnlocked() const { Prefs::SetInt(saveKey + kUnlockKey, 1); }

int HeroDataRecord::getLevel() const {
  // The clamp keeps a stored value outside the range from reaching prices and tables.
  return std::clamp(Prefs::GetInt(saveKey + kLevelKey), 0, GameConfig::MAX_HERO_LEVEL);
}

void HeroDataRecord::AddLevel() const {
  // Goes up from the clamped level and stops at `MAX_HERO_LEVEL`. `MaxLevel` is not consulted
  // here; it only decides what `isShowUpgrade` offers.
  Prefs::SetInt(saveKey + kLevelKey, std::min(getLevel() + 1, GameConfig::MAX_HERO_LEVEL));
}

int HeroDataRecord::getMaxLevel_RankCurrent() const { return rankup.MAX_LEVELUP.at(getRank_Upped()); }
// After the last rank-up the limit stays at the final entry. With the default table, one rank-up
// done gives 40 now and 50 next.
int HeroDataRecord::getMaxLevel_RankNext() const { return AtOrLast(rankup.MAX_LEVELUP, getRank_Upped() + 1); }

int HeroDataRecord::getRank_Upped() const {
  return std::clamp(Prefs::GetInt(saveKey + kRankUpsKey), 0, MaxRank_CanUp);
}

void HeroDataRecord::OnUpRank() const {
  // At the last rank this writes the same count again.
  const int rankUps = std::min(getRank_Upped() + 1, MaxRank_CanUp);
  Prefs::SetInt(saveKey + kRankUpsKey, rankUps);
  CurrentUser& user = CurrentUser::main();
  // The user keeps the highest number of rank-ups reached by any hero, not an `ERank`, and is
  // saved only when that number grows.
  if (rankUps > user.currentMaxRank) {
    user.currentMaxRank = rankUps;
    user.Save();
  }
}

ERank HeroDataRecord::getRank() const {
  const int rankUps = getRank_Upped();
  // `Load` guarantees enough ranks, so the fallback serves records filled in some other way, such
  // as a default one with no ranks.
  if (rankUps < std::ssize(ranks)) return ranks[rankUps];
  Log::Error("Rank index {0} out of bounds! Array length is {1}", rankUps, ranks.size());
  return ranks.empty() ? ERank::dd : ranks.front();
}

ERank HeroDataRecord::getRankNext() const { return AtOrLast(ranks, getRank_Upped() + 1); }
int HeroDataRecord::ValueStoneRequire() const { return rankup.StoneRequire.at(getRank_Upped()); }

// With `MaxLevel` at 49 the last offer comes at level index 48.
bool HeroDataRecord::isShowUpgrade() const { return getUnlocked() && getLevel() < MaxLevel; }
// Builds on `isShowUpgrade`, so a hero that has reached `MaxLevel` is not offered a rank-up
// either.
bool HeroDataRecord::isShowRankup() const { return isShowUpgrade() && getRank_Upped() < MaxRank_CanUp; }

bool HeroDataRecord::isUnlockUltra() const {
  // The stored level starts at 0, so index 9 is shown as level 10 and unlocks the skill. Training
  // mode skips the requirement.
  return PlayState::I().gameMode == GameMode::TRANING || getLevel() + 1 >= kUltraLevel;
}

const std::string& HeroDataRecord::getLevelData() const {
  // The reference points into this record and must not outlive it.
  return useLevelDataWithRank ? levelDataWithRanks.at(getRank_Upped()) : levelData;
}

const std::string& HeroDataRecord::getSkin() const { return skin_name.at(getRank_Upped()); }

const std::string& HeroDataRecord::GetZorvSprite() const {
  return useIconSkillWithRank ? btnZorvSprites.at(getRank_Upped()) : btnZorvSprite;
}

const std::string& HeroDataRecord::GetUltraSprite() const {
  return useIconSkillWithRank ? btnUltraSprites.at(getRank_Upped()) : btnUltraSprite;
}

FighterPortrait HeroDataRecord::getSprite2(bool isSkipLock) const {
  const bool isLocked = !getUnlocked();
  // A locked hero appears in its first skin whatever rank is stored, and so does any hero in the
  // tutorial when `isSkipLock` is set.
  const bool showsFirstSkin = isLocked || (isSkipLock && PlayState::I().isTutorial);
  return {
      .id = id, .skin = showsFirstSkin ? skin_name.at(0) : getSkin(), .isLocked = isLocked && !isSkipLock};
}

std::optional<FighterPortrait> HeroDataRecord::OnGetAvatarRankCurrent() const {
  // `getSprite2` reads the skins with `at`, and its exception becomes an empty result here.
  try {
    return getSprite2(true);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

FighterPortrait HeroDataRecord::GetAvatar(int level) const {
  // A negative index gives the first skin, one past the end the last.
  return {.id = id, .skin = AtOrLast(skin_name, std::max(level, 0))};
}

}  // namespace ink
