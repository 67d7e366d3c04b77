#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Enum.h"
#include "platform/system/DateTime.h"
#include "services/Pending.h"

namespace ink {

struct EventParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};
using EventParameters = std::vector<EventParameter>;

/// `CheckFailed` means that the check itself broke off; the others are its verdicts.
INK_ENUM(DependencyStatus, Available, Unavailable, CheckFailed);

/// An analytics service; reached through `OutsideServices::Analytics()`. Any call may throw.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual Pending<DependencyStatus> CheckDependencies() = 0;
  virtual void EnableCollection() = 0;
  virtual void SetSessionTimeout(TimeSpan timeout) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

/// A service that credits installs and revenue to campaigns. Any call may throw.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void SendEvent(std::string_view name, const EventParameters& values) = 0;
  virtual void TrackAdRevenue(const EventParameters& record) = 0;
};

}  // namespace ink
