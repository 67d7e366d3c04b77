/*
 * Asks the fighters' looks for each skin that the config tables name, which builds those looks on
 * the way.
 */
#include "core/config/ConfigDataManager.h"
#include "fight/look/FighterLooks.h"
#include "platform/base/ContentCheck.h"
#include "platform/skeleton/SkeletonData.h"

namespace ink {

INK_CONTENT_CHECK(Looks) {
  ConfigTables tables;
  tables.LoadTables();
  for (const HeroDataRecord& hero : tables.configHeroData.records) {
    for (const std::string& skin : hero.skin_name) {
      check.Try([&] { FighterLooks::Get(FighterKind::Hero, hero.id)->GetSkin(skin); });
    }
  }
  // A computer fighter's look id is its row number, whereas a hero's row carries its own id.
  for (int id = 0; id < tables.configFighterNPC.Count(); ++id) {
    const std::string& skin = tables.configFighterNPC[id].skin_name;
    check.Try([&] { FighterLooks::Get(FighterKind::Computer, id)->GetSkin(skin); });
  }
}

}  // namespace ink
