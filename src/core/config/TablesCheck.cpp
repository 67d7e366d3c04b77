#include <fmt/core.h>

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "platform/base/Assets.h"
#include "platform/base/ContentCheck.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/text/Localization.h"

namespace ink {
namespace {

void Expect(ContentCheck& check, bool exists, std::string_view table, std::string_view name) {
  check.Try([&] {
    if (!exists) throw ContentError(fmt::format("DataTable/{}.json: \"{}\" does not exist", table, name));
  });
}

}  // namespace

INK_CONTENT_CHECK(Tables) {
  ConfigTables tables;
  tables.LoadTables();
  for (const ConfigBattleMapRecord& stage : tables.configBattleMap.records) {
    const std::string path = fmt::format(GameConfig::MAP_PATH, stage.templateName);
    Expect(check, Template::Exists(path), "ConfigBattleMap", path);
  }
  for (const ConfigDailyMissionRecord& task : tables.configDailyMission.records) {
    Expect(check, Localization::HasKey(task.desciption), "ConfigDailyMission", task.desciption);
  }
  for (const ConfigDailyMissionRecord& goal : tables.configAchivement.records) {
    Expect(check, Localization::HasKey(goal.txtQuestAchivement), "ConfigAchivement", goal.txtQuestAchivement);
  }
}

INK_CONTENT_CHECK(RankArt) {
  for (const EnumMember& member : EnumMembers<ERank>()) {
    const auto rank = static_cast<ERank>(member.value);
    Sprites::Get(RankArt::spriteRanks(rank));
    Sprites::Get(RankArt::spriteBluprintCardBg(rank));
  }
  for (int tier = 0; tier < GameConfig::STONE_TIERS; ++tier) Sprites::Get(RankArt::spritesStone(tier));
}

}  // namespace ink
