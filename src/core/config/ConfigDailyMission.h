#pragma once

#include <string>
#include <vector>

#include "core/config/CurrencyType.h"
#include "core/config/DaxoDataTable.h"
#include "core/config/TypeMission.h"

namespace ink {

class Data;

/// Where a mission's "go" button leads.
INK_ENUM(MissionView, CASINO, CONVERT, HEROES, TOURNAMENT, CAMPAIGN, CHEST, COIN, LIFE, GEM, ONLINE_REWARD,
         FREE_REWARD, SPLIT, MERGE, TEST1, USING_HERO, MODE_BOSS, MODE_PVP, EVOVLE);

/// A daily task or an achievement.
struct ConfigDailyMissionRecord {
  using EView = MissionView;
  using TypeMission = ink::TypeMission;

  TypeMission Key() const { return idMission; }

  EView eView = EView::CASINO;
  TypeMission idMission = TypeMission::STORY_MODE_NORMAL;
  /// A localization key whose argument is the target.
  std::string desciption;
  int target = 0;
  /// Gems; or coins, which are paid once for every chapter reached.
  int reward = 0;
  /// The steps of an achievement, and the gems for each.
  std::vector<int> targets;
  std::vector<int> rewards;
  /// An achievement's description, in which "*" stands for the target.
  std::string txtQuestAchivement;
  CurrencyType reward_type = CurrencyType::BRELLE;
};

/// The daily tasks in display order.
struct ConfigDailyMission : DaxoDataTable<ConfigDailyMissionRecord> {
  void Load(const Data& table);
};

/// The achievements in display order.
struct ConfigAchivement : DaxoDataTable<ConfigDailyMissionRecord> {
  void Load(const Data& table);
};

}  // namespace ink
