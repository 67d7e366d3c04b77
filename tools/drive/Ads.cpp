#include "drive/Command.h"
#include "services/OutsideServices.h"
#include "services/ads/AdService.h"
#include "services/ads/AdsManager.h"

namespace ink {

INK_ENUM(AdKind, video, interstitial);

/// Shows an advertisement as a screen would, but whatever the pacing says.
INK_DRIVE_COMMAND(ad) {
  const auto kind = args.Next<AdKind>("video or interstitial");
  driver.EnsureStarted();
  if (!driver.WaitUntil([] { return AdsManager::I().isInitSdk(); }, 1))
    throw std::runtime_error("advertising did not start");
  AdService& service = OutsideServices::Ads();
  (kind == AdKind::video ? service.Rewarded() : service.Interstitial()).Show("drive");
  driver.Step();
}

}  // namespace ink
