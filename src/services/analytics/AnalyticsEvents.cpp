// The names and parameters of the game's events. How they are gated and sent is in the manager's own file.

#include <charconv>

#include "core/config/ConfigDataManager.h"
#include "core/heroes/TeamSlots.h"
#include "core/match/PlayState.h"
#include "core/save/DataManager.h"
#include "platform/base/Log.h"
#include "platform/system/Prefs.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace ink {
namespace {

using Text = FirebaseAnalyticsManager::Text;

// Both limits are inclusive and apply to a single event: 99,999 gems are reported, 100,000 are
// not.
constexpr int64_t kCheatGems = 100'000;
constexpr int64_t kCheatCoins = 300'000;

// Copies names and values into strings of their own, so the result does not depend on temporaries
// such as a `std::to_string` passed in the call. Everything becomes text, numbers included; a
// value that must arrive as a number has to be appended afterwards, as `iapPurchased` does with
// the level.
EventParameters Texts(std::initializer_list<std::pair<Text, Text>> pairs) {
  EventParameters parameters;
  for (const auto& [name, value] : pairs) parameters.push_back({std::string(name), std::string(value)});
  return parameters;
}

// Only the size counts, not the sign: "-300000" coins gives 300,000 and is caught. The number must
// fill the whole text, so "" or "12k" counts as 0 and is let through, as is an item other than
// "gem" or "coin".
bool IsCheatAmount(Text item, Text value) {
  int parsed = 0;
  const auto [end, error] = std::from_chars(value.begin(), value.end(), parsed);
  // Widened before `std::abs`, because the lowest `int` has no positive counterpart in `int`.
  const int64_t amount = error == std::errc() && end == value.end() ? std::abs(int64_t{parsed}) : 0;
  return (item == "gem" && amount >= kCheatGems) || (item == "coin" && amount >= kCheatCoins);
}

}  // namespace

// Does not ask the remote switch, unlike `winrateTournament`. The difficulty comes from the stored
// preferences at the moment of the call, and a value other than 0 means "hard", so a fight has to
// be reported before that setting changes.
void FirebaseAnalyticsManager::winrate(Text level, Text status, Text firstWinCount) {
  const Text dif = Prefs::GetInt(StoredProgress::kDifficultyKey) != 0 ? "hard" : "easy";
  LogEvent("winrate",
           Texts({{"level", level}, {"status", status}, {"dif", dif}, {"firstWinCount", firstWinCount}}));
}

// Here "level" carries the name of the tournament round, not a level number. It is read during the
// call, so the result must be reported before the tournament moves on to another round.
void FirebaseAnalyticsManager::winrateTournament(Text status) {
  const Text round = ToString(DataManager::I().tournamentData.ERoundCurrent());
  LogGated("winrate_tournament", Texts({{"level", round}, {"status", status}}));
}

// The hero's level goes out under two names: hero 3 at level 7 gives "hero_3" = "7" and
// "level_hero" = "7". The hero's id is found only in the first parameter's name.
void FirebaseAnalyticsManager::hero_profile(int hero, Text level) {
  if (PlayState::I().isTutorial) return;
  const std::string heroLevel = std::to_string(ConfigDataManager::Hero(hero).getLevel());
  LogGated("hero_profile",
           Texts({{"level", level}, {"hero_" + std::to_string(hero), heroLevel}, {"level_hero", heroLevel}}));
}

void FirebaseAnalyticsManager::tutorial_begin() { LogGated("tutorial_begin", {}); }

void FirebaseAnalyticsManager::tutorial_complete() { LogGated("tutorial_complete", {}); }

void FirebaseAnalyticsManager::videoAds(Text location) {
  if (location.empty()) return;
  LogGated("videoAds",
           Texts({{"location", location}, {"level", std::to_string(DataManager::I().TotalLevel())}}));
}

void FirebaseAnalyticsManager::earn_virtual_currency(Text itemsID, Text value, Text action, Text location) {
  LogCurrency("earn_virtual_currency", itemsID, value, action, location);
}

void FirebaseAnalyticsManager::spend_virtual_currency(Text itemsID, Text value, Text action, Text location) {
  LogCurrency("spend_virtual_currency", itemsID, value, action, location);
}

// The amount is parsed only for the filter; the event carries the caller's text unchanged.
void FirebaseAnalyticsManager::LogCurrency(Text name, Text itemsID, Text value, Text action, Text location) {
  if (IsCheatAmount(itemsID, value)) return;
  LogGated(name, Texts({{"action", action}, {"itemsID", itemsID}, {"value", value}, {"location", location}}));
}

// The event is sent as "iapReceive", so searching the reports for the method's name finds nothing.
void FirebaseAnalyticsManager::present_offer(Text item_id, Text item_name, Text item_category) {
  LogEvent("iapReceive",
           Texts({{"item_id", item_id}, {"item_name", item_name}, {"item_category", item_category}}));
}

void FirebaseAnalyticsManager::iapPurchased(Text sku) {
  // This call and `LogEvent` each catch their own errors, so a failed attribution event does not
  // hold back the detailed one below.
  LogEventAppflyer("in_app_purchase");
  const DataManager& data = DataManager::I();
  EventParameters parameters = Texts({{"item_id", sku},
                                      {"dayLogin", std::to_string(data.saveData.playedDay)},
                                      {"hero_id", std::to_string(TeamSlots().player.Get())}});
  // Kept as an integer, whereas `videoAds` sends the same total level as text.
  parameters.push_back({"level", int64_t{data.TotalLevel()}});
  LogEvent("iapPurchased", parameters);
}

// The parameters share one type, so swapped arguments compile unnoticed. Take care when copying a
// call: the button's id comes third here, but last in `btnShowUp`, after the status.
void FirebaseAnalyticsManager::buttonPress(Text prvLocation, Text location, Text btnID, Text gameMode,
                                           Text level) {
  LogEvent("buttonPress", Texts({{"prvLocation", prvLocation},
                                 {"location", location},
                                 {"btnID", btnID},
                                 {"gameMode", gameMode},
                                 {"level", level}}));
}

void FirebaseAnalyticsManager::menuShowUp(Text prvLocation, Text location) {
  LogEvent("menuShowUp", Texts({{"prvLocation", prvLocation}, {"location", location}}));
}

void FirebaseAnalyticsManager::btnShowUp(Text prvLocation, Text location, Text btnStatus, Text btnID) {
  LogEvent("btnShowUp", Texts({{"prvLocation", prvLocation},
                               {"location", location},
                               {"btnStatus", btnStatus},
                               {"btnID", btnID}}));
}

void FirebaseAnalyticsManager::dailyQuestAdd(Text questGroupID, Text questID) {
  LogEvent("dailyQuestAdd", Texts({{"questGroupID", questGroupID}, {"questID", questID}}));
}

void FirebaseAnalyticsManager::dailyQuestCompleted(Text questGroupID, Text questID, Text completeMethod) {
  LogEvent("dailyQuestCompleted",
           Texts({{"questGroupID", questGroupID}, {"questID", questID}, {"completeMethod", completeMethod}}));
}

void FirebaseAnalyticsManager::unlock_achievement(Text achievement_id, Text achievementLevel) {
  LogEvent("unlock_achievement",
           Texts({{"achievement_id", achievement_id}, {"achievementLevel", achievementLevel}}));
}

void FirebaseAnalyticsManager::achievementClaimed(Text achievement_id, Text achievementLevel) {
  LogEvent("achievementClaimed",
           Texts({{"achievement_id", achievement_id}, {"achievementLevel", achievementLevel}}));
}

void FirebaseAnalyticsManager::eventShowOff(Text eventType, Text eventDuration, Text totalLevel) {
  LogEvent("eventShowOff",
           Texts({{"eventType", eventType}, {"eventDuration", eventDuration}, {"totalLevel", totalLevel}}));
}

// `InitializeFirebase` also logs a "login", without parameters, so events of this name arrive in
// two forms.
void FirebaseAnalyticsManager::login(Text SNSid, Text method) {
  LogEvent("login", Texts({{"SNSid", SNSid}, {"method", method}}));
}

// Reads the stored flag but does not set it: while it is 0, each call with a non-empty action is
// reported, not just the first. The line in the log appears even when `LogEvent` then drops the
// event because the service is not ready.
void FirebaseAnalyticsManager::FirstSession(Text action) {
  if (Prefs::GetInt("first_session") != 0 || action.empty()) return;
  Log::Info("<color=magenta> first_session: {}</color>", action);
  LogEvent("first_session", Texts({{"action", action}}));
}

}  // namespace ink
