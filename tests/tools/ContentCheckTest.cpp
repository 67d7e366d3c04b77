/*
 * Misspells one reference in each of several places of the real content, in memory only, then runs
 * the whole content check once. Each misspelling must come back as a fault that names its file,
 * its line and the wrong value.
 */
#include "platform/base/ContentCheck.h"

#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/Game.h"
#include "platform/base/Assets.h"

namespace ink {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

TEST(ContentCheckTest, ANameThatLeadsNowhereIsReportedWithFileLineAndValue) {
  struct Case {
    std::string file, before;
  };
  // Each text ends with the quote that opens the value, so the inserted word becomes the start of
  // that value.
  const Case cases[] = {
      {"DataTable/ConfigHeroData.json", R"("levelData": ")"},
      {"DataTable/ConfigHeroData.json", R"("btnUltraSprite": ")"},
      {"DataTable/ConfigHeroData.json", R"("_name": ")"},
      {"DataTable/ConfigHeroData.json", R"("feature": ")"},
      {"DataTable/ConfigFighter.json", R"("level_data": ")"},
      {"DataTable/ConfigBattleMap.json", R"("templateName": ")"},
      {"DataTable/ConfigDailyMission.json", R"("desciption": ")"},
      {"templates/ui/Dialog/SettingView.xml", R"( sound=")"},
  };
  const Game game({});
  std::vector<std::string> places;
  for (const Case& test : cases) {
    // Reads what earlier passes have overridden, so the four faults in the hero file add up
    // instead of replacing one another.
    std::string text = Assets::Read(test.file);
    const size_t at = text.find(test.before);
    ASSERT_NE(at, std::string::npos) << test.file;
    places.push_back(fmt::format("{}:{}:", test.file, 1 + std::ranges::count(text.substr(0, at), '\n')));
    Assets::Override(test.file, text.insert(at + test.before.size(), "Misspelt"));
  }

  const std::vector<std::string> faults = ContentCheck::RunAll();
  for (const std::string& place : places) {
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr(place), HasSubstr("Misspelt"))));
  }
}

}  // namespace
}  // namespace ink
