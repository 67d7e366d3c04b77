#pragma once

#include <string>
#include <string_view>

#include "platform/base/Enum.h"
#include "platform/base/Event.h"

namespace ink {

INK_ENUM(AdError, NoFill, NetworkError, AlreadyShowing, Unspecified);

/// What one shown advertisement earned, in US dollars.
struct AdRevenue {
  std::string network;
  std::string unitId;
  std::string format;
  std::string placement;
  double revenue = 0;
};

/// One kind of full-screen advertisement. Every outcome is an event, raised on the main thread.
class AdUnit {
 public:
  virtual ~AdUnit() = default;
  virtual void Load(std::string_view unitId) = 0;
  virtual bool IsReady() const = 0;
  /// Uses up the loaded advertisement.
  virtual void Show(std::string_view placement) = 0;

  Event<> onLoaded;
  Event<AdError> onLoadFailed;
  Event<> onDisplayed;
  Event<AdError> onDisplayFailed;
  Event<> onClicked;
  /// Rewarded videos only; raised before `onHidden`.
  Event<> onRewardReceived;
  Event<> onHidden;
  Event<const AdRevenue&> onRevenuePaid;
};

/// An advertising mediation service; reached through `OutsideServices::Ads()`.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void Initialize() = 0;
  /// The device's country as the service sees it; empty when it does not know.
  virtual std::string CountryCode() const = 0;
  virtual AdUnit& Interstitial() = 0;
  virtual AdUnit& Rewarded() = 0;

  Event<> onInitialized;
};

}  // namespace ink
