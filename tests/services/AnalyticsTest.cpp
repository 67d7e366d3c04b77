/*
 * Checks which analytics events are written and how remote settings replace the built-in ones.
 * OnStartFB starts both: it makes reporting possible and fetches remote.json, so files and
 * simulated failures have to be prepared before it. Events are read back from the local report
 * file, and settings through the typed getters, which fall back to a default for a value they
 * cannot use.
 */
#include "services/ServicesFixture.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/store/Links.h"

namespace ink {
namespace {

using AnalyticsTest = ServicesFixture;
using RemoteSettingsTest = ServicesFixture;

TEST_F(AnalyticsTest, CurrencyIsReportedOnceStartedAndBelowTheCheatLimits) {
  DataManager::I().AddDiamond(1, "TooEarly");
  Analytics().OnStartFB();
  // A second start must not log in again, which the single login report below confirms.
  Analytics().OnStartFB();
  DataManager::I().AddDiamond(99'999, "Shop");
  DataManager::I().AddDiamond(100'000, "Shop");
  // The limit applies to size without regard to sign, so this amount is dropped just like 100,000
  // gems. The spending of "abc" is no number and still goes out.
  Analytics().earn_virtual_currency("coin", "-300000", "", "Shop");
  Analytics().spend_virtual_currency("coin", "abc", "", "Shop");

  const nlohmann::json gems{{"action", ""}, {"itemsID", "gem"}, {"value", "99999"}, {"location", "Shop"}};
  EXPECT_EQ(Reports("earn_virtual_currency"), std::vector<nlohmann::json>(1, gems));
  EXPECT_EQ(Reports("spend_virtual_currency").size(), 1u);
  EXPECT_EQ(Reports("login").size(), 1u);
}

TEST_F(AnalyticsTest, TheRemoteGateStopsOnlyTheGatedEvents) {
  WriteFile("remote.json", R"({"send_event": 0})");
  Analytics().OnStartFB();
  Analytics().videoAds("Casino");
  Analytics().winrate("3", "win", "");
  EXPECT_TRUE(Reports("videoAds").empty());
  EXPECT_EQ(Reports("winrate").at(0)["dif"], "easy");

  // A reporter that fails must not throw into the game code that called it.
  Global<LocalAnalytics>().failsToReport = true;
  EXPECT_NO_THROW(Analytics().winrate("3", "win", ""));
}

TEST_F(AnalyticsTest, TheFileStaysBoundedAndKeepsItsNewestWholeLines) {
  Analytics().OnStartFB();
  // This writes over 1.5 million bytes, far more than one event needs. Reports parses each
  // remaining line, so a line cut in half by the trimming would throw there.
  for (int count = 0; count < 300; ++count)
    Analytics().menuShowUp(std::string(5000, 'x'), std::to_string(count));
  EXPECT_LE(std::filesystem::file_size(folder.Path() / LocalAnalytics::kFileName), LocalAnalytics::kMaxBytes);
  EXPECT_EQ(Reports("menuShowUp").back()["location"], "299");
}

TEST_F(RemoteSettingsTest, FetchedValuesReplaceTheDefaultsOneByOne) {
  WriteFile("remote.json",
            R"({"time_show_inter": 5, "spam_ads": 2, "version_current": 1.5, "xcoin_win": "many"})");
  const FirebaseRemote& remote = Analytics().remote;
  // The default holds until the fetch; after it the file's 5 applies. A missing key keeps its
  // default, and so does the text given for xcoin_win, which is logged too.
  EXPECT_EQ(remote.TimeShowInter(), 60);
  Analytics().OnStartFB();
  EXPECT_EQ(remote.TimeShowInter(), 5);
  EXPECT_FALSE(remote.isSpamAds());
  EXPECT_EQ(remote.GetDoubleValue("version_current", 0), 1.5);
  EXPECT_EQ(remote.base_CoinWin(), 2000);
  ExpectError("xcoin_win");
  EXPECT_EQ(remote.xCoin_Win(), 1100);
}

TEST_F(RemoteSettingsTest, ANumberBelowZeroOrBeyondAnIntKeepsItsDefault) {
  // A negative reward would take coins from the player.
  WriteFile("remote.json", R"({"base_coin_win": -100000, "time_show_inter": 3000000000, "idpack_x2": 4})");
  Analytics().OnStartFB();
  const FirebaseRemote& remote = Analytics().remote;
  ExpectError("out of range for base_coin_win");
  ExpectError("out of range for time_show_inter");
  EXPECT_EQ(remote.base_CoinWin(), 2000);
  EXPECT_EQ(remote.TimeShowInter(), 60);
  EXPECT_EQ(remote.GetIDPackX2(), 4);
}

TEST_F(RemoteSettingsTest, EveryFailureIsLoggedAndLeavesTheDefaults) {
  const std::pair<const char*, std::function<void()>> failures[] = {
      {"timed out", [] { Global<LocalAnalytics>().dependencyCheck = Behaviour::Stalls; }},
      {"check failed", [] { Global<LocalAnalytics>().dependencyCheck = Behaviour::Fails; }},
      {"Unavailable", [] { Global<LocalAnalytics>().dependencyStatus = DependencyStatus::Unavailable; }},
      {"is null", [] { Global<LocalRemoteConfig>().available = false; }},
      {"cannot be reached", [] { Global<LocalRemoteConfig>().fetch = Behaviour::Fails; }},
      {"throttled", [] { Global<LocalRemoteConfig>().fetchStatus = FetchInfo::Status::Throttled; }},
      {"activate failed", [] { Global<LocalRemoteConfig>().activate = Behaviour::Fails; }},
      {"not a JSON object", [this] { WriteFile("remote.json", "{\"time_show"); }},
  };
  // The file offers 5, so reading 60 below proves that the failure really stopped it. The case
  // that overwrites this file has to stay last.
  WriteFile("remote.json", R"({"time_show_inter": 5})");
  for (const auto& [error, arrange] : failures) {
    // The restart comes before the arrangement, so that each failure is set on the services of the
    // new start.
    Restart();
    ExpectError(error);
    arrange();
    Analytics().OnStartFB();
    // Long enough for the stalled check to run into its timeout.
    Wait(15.1f);
    EXPECT_EQ(Analytics().remote.TimeShowInter(), 60) << error;
  }
}

TEST_F(RemoteSettingsTest, AReportThatIsRefusedAtTheStartDoesNotCostThem) {
  WriteFile("remote.json", R"({"time_show_inter": 5})");
  // Reporting fails from the very first event, yet the fetch that follows must still happen.
  Global<LocalAnalytics>().failsToReport = true;
  Analytics().OnStartFB();
  EXPECT_EQ(Analytics().remote.TimeShowInter(), 5);
}

TEST_F(RemoteSettingsTest, TheRemoteAppIdCannotChangeTheStoreAddress) {
  WriteFile("settings.json", R"({"storePage": "https://store.example/app?id={id}"})");
  WriteFile("remote.json", R"({"app_id_android": "a&b=../c"})");
  Analytics().OnStartFB();
  // The id is percent-encoded before it replaces the placeholder: & becomes %26, = becomes %3D and
  // / becomes %2F. It therefore stays one parameter value and cannot add another or alter the
  // path.
  EXPECT_EQ(Links::StorePage(), "https://store.example/app?id=a%26b%3D..%2Fc");
}

}  // namespace
}  // namespace ink
