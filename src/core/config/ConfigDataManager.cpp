/*
 * Loads the tuning tables one after another from their JSON files, then reports completion through
 * an optional callback.
 */
#include "core/config/ConfigDataManager.h"

#include <fmt/core.h>

#include "platform/base/Data.h"

namespace ink {
namespace {

/// Replaces `table` only when the whole file is sound.
template <class Table, class... Context>
void LoadTable(std::string_view name, Table& table, const Context&... context) {
  const Data file = Data::Load(fmt::format("DataTable/{}.json", name));
  // Loading into a local means an exception leaves the old table as it was. Success replaces the
  // rows, so references into the previous ones no longer hold.
  Table loaded;
  loaded.Load(file, context...);
  file.RejectUnread();
  table = std::move(loaded);
}

}  // namespace

INK_COMPONENT(ConfigDataManager);

void ConfigTables::LoadTables() {
  LoadTable("ConfigBattleMap", configBattleMap);
  LoadTable("ConfigFighter", configFighterNPC);
  LoadTable("ConfigHeroData", configHeroData);
  // Needs the number of heroes, so the hero table must be loaded before it.
  LoadTable("ConfigHeroUpgrade", configHeroUpgrade, configHeroData.Count());
  LoadTable("ConfigAI", configAI);
  LoadTable("ConfigGameMode", configGameMode);
  LoadTable("ConfigDailyMission", configDailyMission);
  LoadTable("ConfigTalentData", configTalentData);
  LoadTable("ConfigAchivement", configAchivement);
  LoadTable("ConfigStarReward", configStarReward);
}

void ConfigDataManager::Init(const std::function<void()>& callBack) {
  LoadTables();
  // Reached only when each table has loaded; an exception skips the callback.
  if (callBack) callBack();
}

}  // namespace ink
