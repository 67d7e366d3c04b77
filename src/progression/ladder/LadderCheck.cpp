/*
 * Tests the ladder's two data tables against each other and against the flag pictures. The
 * countries go first, because their codes are gathered into the set in which the country of each
 * bot is then looked up.
 */
#include <set>

#include "platform/base/ContentCheck.h"
#include "platform/base/Data.h"
#include "progression/ladder/FLeaderBoardManager.h"
#include "progression/ladder/FlagManager.h"

namespace ink {

INK_CONTENT_CHECK(Ladder) {
  const Data countries = Data::Load("dataFlag.json");
  std::set<std::string> codes;
  for (const Data& row : countries.Items()) {
    if (row["name"].As<std::string>().empty()) row["name"].Fail("a country needs a name");
    if (!codes.insert(row["code"].As<std::string>()).second) row["code"].Fail("this country is listed twice");
    if (!DataFlag{row["code"].As<std::string>()}.flag())
      row["code"].Fail("there is no flag for this country");
  }

  const Data users = Data::Load("newFakeUser.json");
  std::set<std::string> names;
  for (const Data& row : users.Items()) {
    if (!names.insert(row["name"].As<std::string>()).second) row["name"].Fail("this name is listed twice");
    // The comparison is exact, so "US" fails against a listed "us", although FlagManager would
    // lower-case it on loading.
    if (!codes.contains(row["code"].As<std::string>())) row["code"].Fail("no such country in dataFlag.json");
  }
  // The set holds a name once however often it is listed, so repeated rows do not help to reach
  // the number of bots.
  if (names.size() < FLeaderBoardManager::kBotCount) users.Fail("too few names to fill the ladder");
}

}  // namespace ink
