#pragma once

#include <functional>

#include "core/config/ConfigAI.h"
#include "core/config/ConfigBattleMap.h"
#include "core/config/ConfigDailyMission.h"
#include "core/config/ConfigFighter.h"
#include "core/config/ConfigGameMode.h"
#include "core/config/ConfigHeroData.h"
#include "core/config/ConfigStarReward.h"
#include "core/config/ConfigTalentData.h"
#include "core/config/ConfigUpgradeHero.h"
#include "platform/scene/SingletonMono.h"

namespace ink {

/// The ten tuning tables of assets/DataTable.
struct ConfigTables {
  /// Throws `ContentError`, naming the table, when one is missing or wrong.
  void LoadTables();

  ConfigBattleMap configBattleMap;
  ConfigFighter configFighterNPC;
  ConfigHeroData configHeroData;
  ConfigUpgradeHero configHeroUpgrade;
  ConfigAI configAI;
  ConfigGameMode configGameMode;
  ConfigDailyMission configDailyMission;
  ConfigTalentData configTalentData;
  ConfigAchivement configAchivement;
  ConfigStarReward configStarReward;
};

/// Holds the tables for the whole run. They are loaded once, before the saved data, so references into them
/// stay good until the game quits.
class ConfigDataManager : public SingletonMono<ConfigDataManager>, public ConfigTables {
 public:
  /// The cooldown of the team-switch buttons, in seconds.
  static constexpr float DelayButtonChangeHero = 5.0f;

  /// Loads the tables, then calls `callBack` when it is given. A `ContentError` stops start-up.
  void Init(const std::function<void()>& callBack = {});

  /// The row of a hero. Throws `std::out_of_range` when there is none.
  static const HeroDataRecord& Hero(int id) { return I().configHeroData[id]; }
  /// The row of the price table that the game uses.
  static const ConfigUpgradeHeroRecord& HeroPrices() { return I().configHeroUpgrade[0]; }
};

}  // namespace ink
