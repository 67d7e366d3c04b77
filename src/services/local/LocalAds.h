#pragma once

#include <optional>

#include "services/ads/AdService.h"
#include "services/local/Behaviour.h"

namespace ink {

/// One kind of advertisement that is ready at once, offline too, and shows as an `AdCard`.
class LocalAdUnit : public AdUnit, public Object {
 public:
  explicit LocalAdUnit(bool isRewarded) : isRewarded_(isRewarded) {}

  void Load(std::string_view unitId) override;
  bool IsReady() const override { return loadedId_.has_value(); }
  void Show(std::string_view placement) override;

  Behaviour load = Behaviour::Works;
  Behaviour display = Behaviour::Works;
  /// What each showing reports to have earned.
  double revenue = 0;

 private:
  bool isRewarded_;
  std::optional<std::string> loadedId_;
};

/// Stands in for an advertising service with cards of the game's own.
class LocalAds : public AdService {
 public:
  void Initialize() override;
  std::string CountryCode() const override;
  LocalAdUnit& Interstitial() override { return interstitial_; }
  LocalAdUnit& Rewarded() override { return rewarded_; }

  /// A service that does not start says nothing, whether it fails or stalls.
  Behaviour start = Behaviour::Works;
  /// In place of the country of the settings.
  std::optional<std::string> country;

 private:
  LocalAdUnit interstitial_{false};
  LocalAdUnit rewarded_{true};
};

}  // namespace ink
