/*
 * Defines two content checks, one for the data tables and one for the rank art. The table check
 * first loads the tables, then opens their files again and follows each entry of `kReferences`,
 * asking a predicate whether the named stage, sheet, sprite or text exists. A new kind of link
 * therefore needs only another entry, plus a predicate if none fits. The art check fetches the
 * sprites of each rank and stone tier.
 */
#include <fmt/core.h>

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "platform/base/Assets.h"
#include "platform/base/ContentCheck.h"
#include "platform/base/Data.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/text/Localization.h"

namespace ink {
namespace {

using Exists = bool (*)(const std::string& name);

/// A member of a table's rows that names other content, by one name or a list of them. With `within`, the
/// member is one of the entries of that list in each row.
struct Reference {
  // The file name under "DataTable/", without ".json".
  const char* table;
  const char* member;
  Exists exists;
  const char* complaint;
  // Null when the member sits directly on the row.
  const char* within = nullptr;
};

bool IsSheet(const std::string& name) {
  return Assets::Exists(fmt::format(GameConfig::FIGHETR_CONFIG_PATH, name) + ".json");
}
bool IsHeroSheet(const std::string& name) { return IsSheet("Hero/" + name); }
// The member can be a comma-separated list, of which the part before the first comma names the
// sheet: "3,5" leads to "AI_3". Without a comma, `find` gives `npos` and `substr` keeps the whole
// text.
bool IsComputerSheet(const std::string& list) { return IsSheet("AI_" + list.substr(0, list.find(','))); }
bool IsStage(const std::string& name) { return Template::Exists(fmt::format(GameConfig::MAP_PATH, name)); }
bool IsSprite(const std::string& name) { return Sprites::Find(name) != nullptr; }
bool IsTextKey(const std::string& key) { return Localization::HasKey(key); }

constexpr Reference kReferences[] = {
    {"ConfigBattleMap", "templateName", IsStage, "there is no such stage"},
    {"ConfigFighter", "level_data", IsComputerSheet, "there is no such stat sheet"},
    {"ConfigHeroData", "levelData", IsHeroSheet, "there is no such stat sheet"},
    {"ConfigHeroData", "levelDataWithRanks", IsHeroSheet, "there is no such stat sheet"},
    {"ConfigHeroData", "btnZorvSprite", IsSprite, "there is no such sprite"},
    {"ConfigHeroData", "btnUltraSprite", IsSprite, "there is no such sprite"},
    {"ConfigHeroData", "btnZorvSprites", IsSprite, "there is no such sprite"},
    {"ConfigHeroData", "btnUltraSprites", IsSprite, "there is no such sprite"},
    {"ConfigGameMode", "name", IsTextKey, "there is no such text"},
    {"ConfigGameMode", "rule", IsTextKey, "there is no such text"},
    {"ConfigDailyMission", "desciption", IsTextKey, "there is no such text"},
    {"ConfigAchivement", "txtQuestAchivement", IsTextKey, "there is no such text"},
    {"ConfigHeroData", "_name", IsTextKey, "there is no such text", "feature_atlevel"},
    {"ConfigHeroData", "feature", IsTextKey, "there is no such text", "feature_atlevel"},
};

void FollowIn(ContentCheck& check, const Reference& reference, const Data& row) {
  const Data* member = row.Find(reference.member);
  // A missing member is no fault here, because some are optional: only ultra skill features must
  // have `_name` and `feature`.
  if (!member) return;
  // A single name is viewed as a span of one, so both forms share the loop.
  for (const Data& name : member->IsArray() ? member->Items() : std::span(member, 1)) {
    // Each name gets its own `Try`, so names in one list are judged separately.
    check.Try([&] {
      if (!reference.exists(name.As<std::string>())) name.Fail(reference.complaint);
    });
  }
}

/// Goes by the file, not the loaded table, so that a fault has its line.
void Follow(ContentCheck& check, const Reference& reference) {
  const Data table = Data::Load(fmt::format("DataTable/{}.json", reference.table));
  for (const Data& row : table["records"].Items()) {
    if (!reference.within) {
      FollowIn(check, reference, row);
    } else if (const Data* entries = row.Find(reference.within)) {
      for (const Data& entry : entries->Items()) FollowIn(check, reference, entry);
    }
  }
}

}  // namespace

INK_CONTENT_CHECK(Tables) {
  // Loads into a temporary that is dropped at once; the point is to run the loaders' own rules
  // before any reference is followed.
  ConfigTables().LoadTables();
  for (const Reference& reference : kReferences) Follow(check, reference);
}

INK_CONTENT_CHECK(RankArt) {
  for (const EnumMember& member : EnumMembers<ERank>()) {
    const auto rank = static_cast<ERank>(member.value);
    // The results are unused, as only the lookup matters.
    Sprites::Get(RankArt::spriteRanks(rank));
    Sprites::Get(RankArt::spriteBluprintCardBg(rank));
  }
  for (int tier = 0; tier < GameConfig::STONE_TIERS; ++tier) Sprites::Get(RankArt::spritesStone(tier));
}

}  // namespace ink
