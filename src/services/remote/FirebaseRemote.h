#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Handle.h"
#include "services/remote/RemoteConfigService.h"
#include "services/remote/RemoteKey.h"

namespace ink {

/// The remotely tuned settings, reached as `FirebaseAnalyticsManager::instance().remote`.
///
/// They may be read at any time. Until fetched values are active, and on any error, a setting answers its
/// compiled default, so one can change once during a run.
class FirebaseRemote : public Object {
 public:
  /// Fetched values count only while `isAnalyticsReady`, which must outlive this object, is true.
  explicit FirebaseRemote(const bool& isAnalyticsReady) : isAnalyticsReady_(isAnalyticsReady) {}

  /// Registers the defaults, then fetches and activates. A failure is logged and not retried.
  void Init();
  Pending<RemoteOutcome> FetchDataAsync();
  bool IsInit() const { return isInit_; }

  int64_t GetLongValue(std::string_view key, int64_t valueDefault) const;
  double GetDoubleValue(std::string_view key, double valueDefault) const;
  std::string GetStringValue(std::string_view key, std::string_view valueDefault) const;
  bool GetBooleanValue(std::string_view key, bool valueDefault) const;

  /// Seconds between interstitials.
  int TimeShowInter() const { return Number(RemoteKey::TimeShowInter); }
  /// The campaign progress from which interstitials show.
  int LevelShowInter() const { return Number(RemoteKey::LevelShowInter); }
  bool isStopShowInter() const { return Flag(RemoteKey::ShowInter); }
  bool isSpamAds() const { return Flag(RemoteKey::SpamAds); }
  bool isTutorial_SkipAd() const { return Flag(RemoteKey::Tutorial_SkipAd); }
  bool isShowAdOpenApp() const { return Flag(RemoteKey::ShowAdOpenApp); }

  int xCoin_Win() const { return Number(RemoteKey::BASE_COINLEVEL_WIN); }
  int base_CoinWin() const { return Number(RemoteKey::BASE_COIN_WIN); }
  int base_CoinMapWin() const { return Number(RemoteKey::BASE_COINMAP_WIN); }
  int ShowPackInGame() const { return Number(RemoteKey::ShowPackInGame); }
  int GetIDPackX2() const { return Number(RemoteKey::IDPackX2); }
  int Rate_Show_Popup() const { return Number(RemoteKey::Rate_Show_PopupFree); }
  bool isTest_IAP() const { return Flag(RemoteKey::Test_IAP); }
  bool isLockLuckyCard() const { return Flag(RemoteKey::LockLuckyCard); }
  bool isRandom_Fragments() const { return Flag(RemoteKey::Random_Fragments); }
  bool IsShowButtonTry() const { return Flag(RemoteKey::ShowButtonTry); }
  /// No feature is locked remotely, whatever the server says.
  bool isLockFeature() const { return false; }

  bool isSendEvent() const { return Flag(RemoteKey::SendEvent); }
  bool isShowATT() const { return Flag(RemoteKey::ShowATT); }
  int LevelShowATT() const { return Number(RemoteKey::LevleShowATT); }
  std::string app_id_ios() const { return Text(RemoteKey::APPID_IOS); }
  std::string app_id_android() const { return Text(RemoteKey::APPID_ANDROID); }

 private:
  void FetchComplete(const RemoteOutcome& outcome);
  void Activate(DateTime fetchTime);

  template <class T>
  T Read(std::string_view accessor, std::string_view key, T valueDefault) const;
  /// Every remote number counts something, so one below zero or beyond `int` is logged and answers the
  /// default.
  int Number(RemoteNumber setting) const;
  bool Flag(RemoteNumber setting) const { return GetLongValue(setting.key, setting.fallback) == 1; }
  std::string Text(RemoteText setting) const { return GetStringValue(setting.key, setting.fallback); }

  const bool& isAnalyticsReady_;
  bool isInit_ = false;
};

}  // namespace ink
