/*
 * Decides when advertisements may be shown and reports what came of them. Once the service is
 * initialized, each kind gets its event handlers and then a loader that keeps it filled.
 * Interstitials are held back by purchase, level and a timer. For a rewarded video, the caller's
 * callback is stored until the video closes or fails, and only then learns whether the reward was
 * earned. Only one such callback is held at a time.
 */
#include "services/ads/AdsManager.h"

#include <strings.h>

#include "core/audio/AudioManager.h"
#include "core/save/DataManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Saturate.h"
#include "platform/system/Prefs.h"
#include "services/OutsideServices.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdLoader.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace ink {
namespace {

using Analytics = FirebaseAnalyticsManager;

constexpr float kInterstitialReloadSeconds = 2;
constexpr double kFocusWaitSeconds = 3;
constexpr char kMediation[] = "AppLovin";

/// The events of the 5th, 10th and 15th showing.
using Milestones = std::array<void (Analytics::*)(), 3>;
constexpr int kMilestoneStep = 5;
constexpr Milestones kInterstitialMilestones{&Analytics::EventAdjust_Inter_Reach_5,
                                             &Analytics::EventAdjust_Inter_Reach_10,
                                             &Analytics::EventAdjust_Inter_Reach_15};
constexpr Milestones kVideoMilestones{&Analytics::EventAdjust_RV_Reach_5, &Analytics::EventAdjust_RV_Reach_10,
                                      &Analytics::EventAdjust_RV_Reach_15};

void CountShowing(const char* key, const Milestones& milestones) {
  // The count stops at the largest integer instead of wrapping round.
  const int count = SaturatingAdd(Prefs::GetInt(key), 1);
  Prefs::SetInt(key, count);
  for (int reached = 0; const auto milestone : milestones) {
    reached += kMilestoneStep;
    // Tests for equality, so each milestone fires on one showing: the 10th raises only the second
    // event.
    if (count == reached) (Analytics::I().*milestone)();
  }
}

std::string OrUnknown(const std::string& text) { return text.empty() ? "unknown" : text; }

}  // namespace

INK_COMPONENT(AdsManager);

void AdsManager::OnCreate() {
  if (IsInstanceNew()) GetNode().KeepAcrossScenes();
  Engine::Current().focusChanged.Subscribe(this, [this](bool focused) { isFocused_ = focused; });
}

void AdsManager::OnStart() {
  AdService& service = OutsideServices::Ads();
  // Subscribed before `Initialize`, so that an answer given during the call is not missed.
  service.onInitialized.Subscribe(this, [this] { OnSdkInitialized(); });
  service.Initialize();
  Log::Info("AdsManager init");
}

void AdsManager::Update() {
  // Runs on unscaled time, so a paused or slowed game still counts down.
  if (timeShowInter_ > 0) timeShowInter_ -= Time::UnscaledDelta();
}

void AdsManager::OnSdkInitialized() {
  countryCode_ = OutsideServices::Ads().CountryCode();
  Log::Info("AdsManager country: {}", countryCode_);
  // The country is refreshed each time, but a repeated event must not subscribe the handlers and
  // create the loaders twice.
  if (std::exchange(isInitSdk_, true)) return;
  InitializeInterstitialAds();
  InitializeRewardedAds();
}

void AdsManager::InitializeInterstitialAds() {
  AdUnit& unit = OutsideServices::Ads().Interstitial();
  unit.onDisplayFailed.Subscribe(this, [this](AdError error) {
    Log::Info("Interstitial failed to display with error code: {}", ToString(error));
    interstitial_->RequestLoad();
  });
  unit.onHidden.Subscribe(this, [this] {
    Log::Info("Interstitial dismissed");
    interstitial_->RequestLoadAfter(kInterstitialReloadSeconds);
  });
  unit.onRevenuePaid.Subscribe(this, [this](const AdRevenue& paid) { OnAdRevenuePaid(paid); });
  // Comes last because the new loader requests its first advertisement at once, and the handlers
  // above must be in place by then.
  interstitial_ = Node::Create("Interstitial", &GetNode()).Add<AdLoader>(unit, IdIS(), "");
}

void AdsManager::InitializeRewardedAds() {
  AdUnit& unit = OutsideServices::Ads().Rewarded();
  unit.onDisplayed.Subscribe(this, [] { Log::Info("Rewarded ad displayed"); });
  unit.onClicked.Subscribe(this, [] { Log::Info("Rewarded ad clicked"); });
  unit.onRewardReceived.Subscribe(this, [this] {
    Log::Info("Rewarded ad received reward");
    // Only notes the reward; it is credited after the video has closed.
    isRewarded_ = true;
  });
  unit.onDisplayFailed.Subscribe(this, [this](AdError error) {
    Log::Info("Rewarded ad failed to display with error code: {}", ToString(error));
    rewarded_->RequestLoad();
    // No close routine runs after a failed display, so the caller gets its answer here.
    InvokeVideoClosed(false);
    AudioManager::I().PlayMusic();
  });
  unit.onHidden.Subscribe(this, [this] {
    Log::Info("Rewarded ad dismissed");
    rewarded_->RequestLoad();
    AudioManager::I().PlayMusic();
    StartRoutine(IEWaitVideoClose());
  });
  unit.onRevenuePaid.Subscribe(this, [this](const AdRevenue& paid) { OnAdRevenuePaid(paid); });
  rewarded_ = Node::Create("Rewarded", &GetNode()).Add<AdLoader>(unit, IdRW(), "RewardedAd");
}

void AdsManager::ShowIS(std::string_view placement) {
  // Players who bought the removal, and test builds, see no interstitials.
  if (Prefs::GetInt("OnBuyPackRemoveAds") == 1 || TestAPK) return;
  if (DataManager::I().TotalLevel() < Analytics::I().remote.LevelShowInter()) return;
  // The timer was last restarted by an interstitial or an earned video, so the two do not follow
  // each other closely.
  if (timeShowInter_ <= 0) ShowInterstitial(placement);
}

void AdsManager::ShowInterstitial(std::string_view placement) {
  // The loader does not exist until the service is initialized.
  if (!interstitial_ || !interstitial_->IsReady()) return Log::Info("Ad not ready...");
  Log::Info("Showing...");
  OutsideServices::Ads().Interstitial().Show(placement);
  OnResetTimer();
  Analytics::I().LogEvent("show_inter", EventParameters{});
  CountShowing("total_inter", kInterstitialMilestones);
}

void AdsManager::ShowRewardBasedVideo(std::string_view location, Object* owner,
                                      std::function<void(bool)> OnVideoClosed) {
  // Here the reward is granted at once, with no daily mission progress, no ad reward and no
  // milestone count.
  if (Prefs::GetInt("PopupRemoveVideoAd") == 1 || isCheatVideo || TestAPK) {
    if (OnVideoClosed) OnVideoClosed(true);
    return;
  }
  // Clears what an earlier video left behind, so its reward cannot count for this one.
  isRewarded_ = false;
  videoOwner_ = owner;
  onVideoClosed_ = std::move(OnVideoClosed);
  // Checked after the callback is stored, because `InvokeVideoClosed` answers through the stored
  // one.
  if (!IsVideoReady()) {
    Log::Info("RewardedAd not ready");
    return InvokeVideoClosed(false);
  }
  // The music starts again when the video is dismissed or fails to display.
  AudioManager::I().StopMusic();
  Analytics::I().videoAds(location);
  Analytics::I().LogEvent("show_video", EventParameters{});
  Log::Info("RewardedAd Showing");
  OutsideServices::Ads().Rewarded().Show(location);
}

Routine AdsManager::IEWaitVideoClose() {
  // Waits for the game to regain focus, but for 3 seconds at most, so the caller gets an answer
  // even if the focus event never comes.
  const double deadline = Time::UnscaledNow() + kFocusWaitSeconds;
  while (!isFocused_ && Time::UnscaledNow() < deadline) co_await NextFrame();
  // Taken, so that a service that reports the close twice cannot count the video twice.
  const bool isRewarded = std::exchange(isRewarded_, false);
  if (isRewarded) {
    DataManager::I().UpdateDailyMission(TypeMission::VIDEOADS, 1);
    DataManager::I().AddAdReward();
    // An earned video also puts off the next interstitial.
    OnResetTimer();
    CountShowing("total_rv", kVideoMilestones);
  }
  InvokeVideoClosed(isRewarded);
}

void AdsManager::InvokeVideoClosed(bool result) {
  // Emptied before the call, so the callback may ask for another video without its own request
  // being wiped, and a second close finds nothing to call.
  const auto callback = std::exchange(onVideoClosed_, nullptr);
  // Without an owner the answer is dropped.
  if (callback && videoOwner_) callback(result);
}

void AdsManager::OnAdRevenuePaid(const AdRevenue& paid) const {
  // Revenue that arrives before the country is known is not reported at all.
  if (!isInitSdk_ || countryCode_.empty()) {
    return Log::Warning("[AdRevenue] SDK chưa init hoặc countryCode null, bỏ qua event.");
  }
  // Nothing is reported for China or for showings that earned nothing.
  if (IsChina() || paid.revenue <= 0) return;
  OutsideServices::Analytics().LogEvent("ad_impression", {{"ad_platform", kMediation},
                                                          {"ad_source", OrUnknown(paid.network)},
                                                          {"ad_unit_name", OrUnknown(paid.unitId)},
                                                          {"ad_format", OrUnknown(paid.format)},
                                                          {"value", paid.revenue},
                                                          {"currency", "USD"}});
  OutsideServices::Attribution().TrackAdRevenue({{"network", paid.network},
                                                 {"mediation", kMediation},
                                                 {"currency", "USD"},
                                                 {"revenue", paid.revenue},
                                                 {"country", OutsideServices::Ads().CountryCode()},
                                                 {"ad_unit", paid.unitId},
                                                 {"ad_type", paid.format},
                                                 {"placement", paid.placement}});
}

// Also false before initialization, while there is no loader yet.
bool AdsManager::IsVideoReady() const { return rewarded_ && rewarded_->IsReady(); }

bool AdsManager::HasAds() const { return IsVideoReady() || (interstitial_ && interstitial_->IsReady()); }

bool AdsManager::IsChina() const {
  if (!isInitSdk_) Log::Warning("SDK quảng cáo chưa khởi tạo, chưa biết quốc gia.");
  // Ignores case, so "cn" matches too. Before initialization the answer is false, which means
  // unknown rather than another country.
  return isInitSdk_ && strcasecmp(countryCode_.c_str(), "CN") == 0;
}

void AdsManager::OnResetTimer() {
  // The length of the pause comes from the remote settings and is read anew at each restart.
  timeShowInter_ = static_cast<float>(Analytics::I().remote.TimeShowInter());
}

const std::string& AdsManager::IdIS() const { return ServiceSettings::Get().interstitialAdUnit; }

const std::string& AdsManager::IdRW() const { return ServiceSettings::Get().rewardedAdUnit; }

}  // namespace ink
