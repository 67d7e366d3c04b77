#pragma once

#include <string>
#include <string_view>

#include "platform/scene/SingletonMono.h"
#include "services/analytics/AnalyticsService.h"
#include "services/remote/FirebaseRemote.h"

namespace ink {

/// The game's one gateway to analytics and attribution, and the owner of the remote settings.
///
/// Each event has an operation of its own, which fixes its name and parameters. Events are dropped, not
/// queued, until the service is initialised; those marked "gated" also obey the remote "send_event".
class FirebaseAnalyticsManager : public SingletonMono<FirebaseAnalyticsManager> {
 public:
  using Text = std::string_view;

  static FirebaseAnalyticsManager& instance() { return I(); }

  /// Starts the services in the background, once the saved data is loaded. A failure is final for the run.
  void OnStartFB();
  bool IsInit() const { return isInit_; }

  /// Answers the compiled defaults until fetched values are active.
  FirebaseRemote remote{isInit_};

  /// The only operation that lets an error of the service through.
  void LogEvent(Text name);
  void LogEvent(Text name, const EventParameters& parameters);
  void LogEvent(Text name, Text parameterName, decltype(EventParameter::value) parameterValue);
  /// To the attribution service.
  void LogEventAppflyer(Text event_name);
  void OnSetProperty(Text key, Text value);
  void OnSetProperty(Text key, int value) { OnSetProperty(key, std::to_string(value)); }

  // Fights. `level` is the level number as text; `status` is "win" or "lose".
  void winrate(Text level, Text status, Text firstWinCount);
  void winrateTournament(Text status);      ///< gated
  void hero_profile(int hero, Text level);  ///< gated; silent during the tutorial
  void tutorial_begin();                    ///< gated
  void tutorial_complete();                 ///< gated

  // The economy. The first three are gated, and amounts that only a cheat could reach are left out.
  void videoAds(Text location);
  void earn_virtual_currency(Text itemsID, Text value, Text action, Text location);
  void spend_virtual_currency(Text itemsID, Text value, Text action, Text location);
  void present_offer(Text item_id, Text item_name, Text item_category);
  void iapPurchased(Text sku);

  // Menus, tasks and visits.
  void buttonPress(Text prvLocation, Text location, Text btnID, Text gameMode, Text level);
  void menuShowUp(Text prvLocation, Text location);
  void btnShowUp(Text prvLocation, Text location, Text btnStatus, Text btnID);
  void dailyQuestAdd(Text questGroupID, Text questID);
  void dailyQuestCompleted(Text questGroupID, Text questID, Text completeMethod);
  void unlock_achievement(Text achievement_id, Text achievementLevel);
  void achievementClaimed(Text achievement_id, Text achievementLevel);
  void eventShowOff(Text eventType, Text eventDuration, Text totalLevel);
  void login(Text SNSid, Text method);
  void FirstSession(Text action);

  // Milestones, which go to both services.
  void EventAdjust_Inter_Reach_5() { LogMilestone("Inter_Reach_5"); }
  void EventAdjust_Inter_Reach_10() { LogMilestone("Inter_Reach_10"); }
  void EventAdjust_Inter_Reach_15() { LogMilestone("Inter_Reach_15"); }
  void EventAdjust_RV_Reach_5() { LogMilestone("RV_Reach_5"); }
  void EventAdjust_RV_Reach_10() { LogMilestone("RV_Reach_10"); }
  void EventAdjust_RV_Reach_15() { LogMilestone("RV_Reach_15"); }
  void EventAdjust_Level_Reach_5() { LogMilestone("Level_Reach_5"); }
  void EventAdjust_Level_Reach_10() { LogMilestone("Level_Reach_10"); }
  void EventAdjust_Level_Reach_15() { LogMilestone("Level_Reach_15"); }

  // User properties.
  void Props_storyLevel(int value) { OnSetProperty("storyLevel", value); }
  void Props_stars(int value) { OnSetProperty("stars", value); }
  void Props_Coin(int value) { OnSetProperty("Coin", value); }
  void Props_vipDays(int value) { OnSetProperty("vipDays", value); }
  void Props_playTimeTotal(int value) { OnSetProperty("playTimeTotal", value); }
  void Props_playDayTotal(int value) { OnSetProperty("playDayTotal", value); }
  void Props_lastNotPlayTimeTotal(int value) { OnSetProperty("lastNotPlayTimeTotal", value); }
  void Props_lastNotPlayDayTotal(int value) { OnSetProperty("lastNotPlayDayTotal", value); }
  void Props_BombStartBooster(int value) { OnSetProperty("BombStartBooster", value); }
  void Props_RocketStartBooster(int value) { OnSetProperty("RocketStartBooster", value); }
  void Props_LightningBombStartBooster(int value) { OnSetProperty("FlowerStartBooster", value); }
  void Props_BreakCrossLineBooster(int value) { OnSetProperty("BreakCrossLineBooster", value); }
  void Props_BreakNChips(int value) { OnSetProperty("BreakNChips", value); }
  void Props_BreakSquareBooster(int value) { OnSetProperty("BreakSquareBooster", value); }
  void Props_RandomPaintBooster(int value) { OnSetProperty("RandomPaintBooster", value); }
  void Props_OpenRandomFragmentBooster(int value) { OnSetProperty("RandFragBooster", value); }
  void Props_unusedLife(int value) { OnSetProperty("unusedLife", value); }
  void Props_totalIAPPurchased(int value) { OnSetProperty("totalIAPPurchased", value); }
  void Props_totalWatchedVideoAds(int value) { OnSetProperty("totalWatchedVideoAds", value); }
  void Props_Skill_user(int value) { OnSetProperty("skill_user", value); }

 private:
  void OnCreate() override;
  Routine StartServices();
  void InitializeFirebase();
  void LogGated(Text name, const EventParameters& parameters);
  void LogCurrency(Text name, Text itemsID, Text value, Text action, Text location);
  void LogMilestone(Text name);

  bool isInit_ = false;
  bool isInitializing_ = false;
};

}  // namespace ink
