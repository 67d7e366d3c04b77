#pragma once

namespace ink {

class AdService;
class AnalyticsService;
class AttributionService;
class RemoteConfigService;
class ReviewClient;

/// The one place that chooses what stands behind each outside service. Today these are the local
/// stand-ins of `services/local/`, which keep everything on the player's machine.
namespace OutsideServices {

AdService& Ads();
AnalyticsService& Analytics();
AttributionService& Attribution();
RemoteConfigService& RemoteConfig();
ReviewClient& Review();

}  // namespace OutsideServices
}  // namespace ink
