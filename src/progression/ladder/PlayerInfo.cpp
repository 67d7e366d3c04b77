/*
 * Makes stored ladder records fit for use: the player's entry is mended in place, while a table of
 * bots is sorted and then either accepted or refused as a whole.
 */
#include "progression/ladder/PlayerInfo.h"

#include <algorithm>
#include <set>

#include "core/config/ConfigDataManager.h"
#include "core/save/RecordJsonCodec.h"

namespace ink {

namespace RecordJson {
INK_STORED_RECORD(FLBTable);
INK_STORED_RECORD(PlayerInfo);
}  // namespace RecordJson

bool PlayerInfo::Repair() {
  isPlayer = true;
  if (!ConfigDataManager::I().configHeroData.Contains(iconId)) iconId = iconLevel = 0;
  return true;
}

void FLBTable::Sort() { std::ranges::stable_sort(playerInfos, std::greater(), &PlayerInfo::score); }

bool FLBTable::Repair() {
  Sort();
  const ConfigFighter& fighters = ConfigDataManager::I().configFighterNPC;
  // The views point into the bots' own strings, which stay valid because the sorting is over
  // before the first name goes in.
  std::set<std::string_view> names;
  return !playerInfos.empty() && std::ranges::all_of(playerInfos, [&](const PlayerInfo& bot) {
    return !bot.isPlayer && fighters.Contains(bot.heroId) && fighters.Contains(bot.iconId) &&
           names.insert(bot.name).second;
  });
}

}  // namespace ink
