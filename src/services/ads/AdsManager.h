#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/scene/SingletonMono.h"

namespace ink {

struct AdRevenue;
class AdLoader;

/// The game's one entry to advertising: it keeps an interstitial and a rewarded video loaded, paces the
/// interstitials, and answers each request for a video exactly once.
class AdsManager : public SingletonMono<AdsManager> {
 public:
  static AdsManager& Instance() { return I(); }

  /// Shows an interstitial at a break, unless ads are removed, the player is new or one ran recently.
  void ShowIS(std::string_view placement);

  /// Plays a rewarded video. `OnVideoClosed` runs once, with true only when the reward was earned: at once
  /// when videos are removed or none is loaded. It is dropped when `owner` is destroyed first, or when
  /// another request comes before it has run.
  void ShowRewardBasedVideo(std::string_view location, Object* owner,
                            std::function<void(bool)> OnVideoClosed);
  /// Runs the pending callback, if it has not run yet.
  void InvokeVideoClosed(bool result);

  bool IsVideoReady() const;
  /// Whether anything is loaded, which the ladder takes as a sign of being online.
  bool HasAds() const;
  bool isInitSdk() const { return isInitSdk_; }
  /// False, with a warning, until the service is initialised.
  bool IsChina() const;

  /// Restarts the interstitial cooldown.
  void OnResetTimer();
  /// Loading is automatic, so there is nothing to ask for.
  void RequestInterstitial() {}

  const std::string& IdIS() const;
  const std::string& IdRW() const;

  /// Test switch: rewarded videos are skipped and granted.
  bool isCheatVideo = false;
  /// Test switch: the same, and no interstitials.
  bool TestAPK = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  void OnSdkInitialized();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void ShowInterstitial(std::string_view placement);
  Routine IEWaitVideoClose();
  void OnAdRevenuePaid(const AdRevenue& paid) const;

  Handle<AdLoader> interstitial_;
  Handle<AdLoader> rewarded_;
  Handle<Object> videoOwner_;
  std::function<void(bool)> onVideoClosed_;
  bool isRewarded_ = false;
  bool isInitSdk_ = false;
  bool isFocused_ = true;
  /// Unscaled seconds until the next interstitial may show.
  float timeShowInter_ = 0;
  std::string countryCode_;
};

}  // namespace ink
