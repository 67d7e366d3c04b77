#pragma once

#include <string_view>

#include "platform/scene/SingletonMono.h"
#include "services/analytics/AnalyticsService.h"

namespace ink {

/// The sink for fine-grained events, such as single taps. No service stands behind it: it drops them all.
class TrackingManager : public SingletonMono<TrackingManager> {
 public:
  void TrackEvent(std::string_view /*eventName*/, const EventParameters& /*parameters*/ = {}) {}
  void TrackEvent(std::string_view /*eventName*/, std::string_view /*key*/, std::string_view /*value*/) {}
};

}  // namespace ink
