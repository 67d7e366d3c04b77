/*
 * Starts the analytics service and passes the game's reports on to it. `OnStartFB` launches a
 * routine that waits for the dependency check, and only the verdict `Available` leads on to the
 * remote settings and `InitializeFirebase`, which sets `isInit_`. The sending methods test that
 * flag and drop the report while it is false. `LogGated` also asks the remote switch, and
 * `LogMilestone` sends one name to both services.
 */
#include "services/analytics/FirebaseAnalyticsManager.h"

#include "core/save/DataManager.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "services/OutsideServices.h"

namespace ink {
namespace {

constexpr double kDependencyCheckSeconds = 15;
constexpr TimeSpan kSessionTimeout = TimeSpan::FromMinutes(30);

/// A report that fails must not cost the player the action that it describes.
template <class Report>
void IgnoringErrors(Report report) {
  try {
    report();
  } catch (const std::exception& error) {
    Log::Info("A report was lost: {}", error.what());
  }
}

}  // namespace

INK_COMPONENT(FirebaseAnalyticsManager);

void FirebaseAnalyticsManager::OnCreate() {
  if (IsInstanceNew()) GetNode().KeepAcrossScenes();
}

void FirebaseAnalyticsManager::OnStartFB() {
  if (isInit_ || isInitializing_) return;
  isInitializing_ = true;
  StartRoutine(StartServices());
}

Routine FirebaseAnalyticsManager::StartServices() {
  const Pending<DependencyStatus> check = OutsideServices::Analytics().CheckDependencies();
  // Unscaled time keeps the limit at 15 real seconds even when game time is slowed or stopped.
  const double deadline = Time::UnscaledNow() + kDependencyCheckSeconds;
  while (!check.IsDone() && Time::UnscaledNow() <= deadline) co_await NextFrame();
  isInitializing_ = false;

  // Asks the check again instead of the clock, so an answer that arrives on the last frame still
  // counts.
  if (!check.IsDone()) {
    Log::Error("Firebase dependency check timed out.");
  } else if (check.Result() == DependencyStatus::CheckFailed) {
    Log::Error("Firebase dependency check failed.");
  } else if (check.Result() != DependencyStatus::Available) {
    Log::Error("Could not resolve all Firebase dependencies: {}", ToString(check.Result()));
  } else {
    remote.Init();
    InitializeFirebase();
  }
}

void FirebaseAnalyticsManager::InitializeFirebase() {
  AnalyticsService& service = OutsideServices::Analytics();
  service.EnableCollection();
  // The first error skips the remaining calls in this block, but initialisation carries on after
  // it.
  IgnoringErrors([&] {
    service.SetUserProperty("sign_up_method", "Google");
    service.SetSessionTimeout(kSessionTimeout);
    service.LogEvent("login", {});
  });
  Log::Info("---------------- Firebase Messaging Init success ---------------");
  // Must come before `Props_playDayTotal`, which would otherwise be dropped.
  isInit_ = true;

  DataManager& data = DataManager::I();
  Props_playDayTotal(data.saveData.playedDay);
  // Subscribed once, since `isInit_` now turns away another start; a second subscription would
  // report each flow twice.
  data.OnCurrencyFlow.Subscribe(this, [this](const CurrencyFlow& flow) {
    if (flow.isEarn) return earn_virtual_currency(flow.item, flow.amount, "", flow.location);
    spend_virtual_currency(flow.item, flow.amount, "", flow.location);
  });
  Log::Info("---------------- Firebase Analytics Init success ---------------");
}

void FirebaseAnalyticsManager::LogEvent(Text name) {
  if (isInit_) OutsideServices::Analytics().LogEvent(name, {});
}

void FirebaseAnalyticsManager::LogEvent(Text name, const EventParameters& parameters) {
  if (isInit_) IgnoringErrors([&] { OutsideServices::Analytics().LogEvent(name, parameters); });
}

void FirebaseAnalyticsManager::LogEvent(Text name, Text parameterName,
                                        decltype(EventParameter::value) parameterValue) {
  LogEvent(name, {{std::string(parameterName), std::move(parameterValue)}});
}

void FirebaseAnalyticsManager::LogEventAppflyer(Text event_name) {
  if (isInit_) IgnoringErrors([&] { OutsideServices::Attribution().SendEvent(event_name, {}); });
}

void FirebaseAnalyticsManager::OnSetProperty(Text key, Text value) {
  if (isInit_) IgnoringErrors([&] { OutsideServices::Analytics().SetUserProperty(key, value); });
}

void FirebaseAnalyticsManager::LogGated(Text name, const EventParameters& parameters) {
  if (isInit_ && remote.isSendEvent()) LogEvent(name, parameters);
}

void FirebaseAnalyticsManager::LogMilestone(Text name) {
  LogEventAppflyer(name);
  // The explicit empty list selects the overload that catches errors; `LogEvent(name)` would let
  // them reach the caller.
  LogEvent(name, EventParameters{});
}

}  // namespace ink
