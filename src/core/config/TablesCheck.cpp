#include <fmt/core.h>

#include "core/config/ConfigDataManager.h"
#include "platform/base/Assets.h"
#include "platform/base/ContentCheck.h"
#include "platform/text/Localization.h"

namespace ink {

INK_CONTENT_CHECK(Tables) {
  ConfigTables tables;
  tables.LoadTables();
  for (const ConfigDailyMissionRecord& task : tables.configDailyMission.records) {
    check.Try([&] {
      if (Localization::HasKey(task.desciption)) return;
      throw ContentError(fmt::format("DataTable/ConfigDailyMission.json: no text \"{}\"", task.desciption));
    });
  }
}

}  // namespace ink
