/*
 * Binds each service interface to its local implementation through `Global`.
 */
#include "services/OutsideServices.h"

#include "platform/base/Global.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/LocalReview.h"

namespace ink::OutsideServices {

AdService& Ads() { return Global<LocalAds>(); }
AnalyticsService& Analytics() { return Global<LocalAnalytics>(); }
// Shares `LocalAnalytics` with the line above, so that class must implement both interfaces;
// splitting them means changing only one of these lines.
AttributionService& Attribution() { return Global<LocalAnalytics>(); }
RemoteConfigService& RemoteConfig() { return Global<LocalRemoteConfig>(); }
ReviewClient& Review() { return Global<LocalReview>(); }

}  // namespace ink::OutsideServices
