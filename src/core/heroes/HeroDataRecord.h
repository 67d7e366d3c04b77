#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/heroes/ERank.h"
#include "core/heroes/FighterPortrait.h"
#include "platform/base/Enum.h"

namespace ink {

class Data;

/// What a level feature raises.
INK_ENUM(HeroOption, Ultimate_Skill, Damge, HP, Speed, KI, CRIT_DMG, CRIT_rate);

/// One playable hero: the fixed design data of its table row, and its progress.
///
/// The progress lives in the settings store and is read anew by every call, which is why the operations that
/// advance it are `const`. Lists "by rank-up" hold one entry for each count from 0 to `MaxRank_CanUp`.
struct HeroDataRecord {
  using Option = HeroOption;

  /// A perk that the hero gains at a level.
  struct FeatureAtLevel {
    /// The text keys of the title and the description of a skill feature.
    std::string _name;
    std::string feature;
    Option idOption = Option::Ultimate_Skill;
    /// A fraction: 0.05 is five percent.
    float percent = 0.0f;
    bool isAllHeroes = false;
    /// A shown level.
    int Level_Require = 0;
  };

  /// Tables by rank-up.
  struct Rankup {
    /// The highest shown level.
    std::array<int, 5> MAX_LEVELUP{30, 40, 50, 50, 50};
    /// The fragments that the next rank-up costs.
    std::array<int, 5> StoneRequire{10, 20, 30, 40, 50};
  };

  /// Every hero has this many level features, the first of them its ultra skill.
  static constexpr int kFeatureCount = 5;

  static HeroDataRecord Load(const Data& row, int id);

  bool getUnlocked() const;
  void setUnlocked() const;

  /// The level index, from 0; screens show one more.
  int getLevel() const;
  void AddLevel() const;
  int getMaxLevel_RankCurrent() const;
  int getMaxLevel_RankNext() const;
  int getMaxLevel_1() const { return MaxLevel + 1; }

  /// The number of rank-ups done.
  int getRank_Upped() const;
  void OnUpRank() const;
  ERank getRank() const;
  /// The rank after one more rank-up; the highest rank when there is none left.
  ERank getRankNext() const;
  ERank getRankBase() const { return ranks.at(0); }
  ERank getMaxRank() const { return ranks.at(MaxRank_CanUp); }
  /// The fragments that the next rank-up costs.
  int ValueStoneRequire() const;

  bool isShowUpgrade() const;
  bool isShowRankup() const;
  bool isUnlockUltra() const;

  /// The name of the stat sheet, the skin and the skill icons at the current rank.
  const std::string& getLevelData() const;
  const std::string& getSkin() const;
  const std::string& GetZorvSprite() const;
  const std::string& GetUltraSprite() const;

  /// The portrait at the current rank. With `isSkipLock` a locked hero is still recognisable.
  FighterPortrait getSprite2(bool isSkipLock) const;
  FighterPortrait getSprite(bool isSkipLock) const { return getSprite2(isSkipLock); }
  /// Empty when the row has no skin for the current rank.
  std::optional<FighterPortrait> OnGetAvatarRankCurrent() const;
  /// The profile avatar with this index, clamped. There is one for each skin.
  FighterPortrait GetAvatar(int level) const;

  /// The row's index.
  int id = 0;
  std::string name;
  /// The prefix of the hero's stored keys.
  std::string saveKey;
  std::string levelData;
  bool useLevelDataWithRank = false;
  std::vector<std::string> levelDataWithRanks;
  /// By rank-up.
  std::vector<std::string> skin_name;
  std::vector<FeatureAtLevel> feature_atlevel;
  std::string btnZorvSprite;
  std::string btnUltraSprite;
  bool useIconSkillWithRank = false;
  std::vector<std::string> btnZorvSprites;
  std::vector<std::string> btnUltraSprites;
  /// By rank-up.
  std::vector<ERank> ranks;
  /// Levelling up is offered below this level index.
  int MaxLevel = 49;
  /// The rank list shows (this + 1) / 10 ranks.
  int MaxLevel_UpRank = 39;
  int MaxRank_CanUp = 3;
  bool isUnockDefault = false;
  bool isFirstRankUpByVideo = false;
  Rankup rankup;
};

}  // namespace ink
