#pragma once

#include <cstdint>

#include "services/analytics/AnalyticsService.h"
#include "services/local/Behaviour.h"

namespace ink {

/// Stands in for the analytics and attribution services by appending JSON lines to "analytics.jsonl" in the
/// data folder. When the file is full its older half is dropped. Nothing leaves the machine.
class LocalAnalytics : public AnalyticsService, public AttributionService {
 public:
  static constexpr char kFileName[] = "analytics.jsonl";
  static constexpr std::uintmax_t kMaxBytes = 512 * 1024;

  Pending<DependencyStatus> CheckDependencies() override;
  void EnableCollection() override { collecting_ = true; }
  void SetSessionTimeout(TimeSpan timeout) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void LogEvent(std::string_view name, const EventParameters& parameters) override;

  void SendEvent(std::string_view name, const EventParameters& values) override;
  void TrackAdRevenue(const EventParameters& record) override;

  Behaviour dependencyCheck = Behaviour::Works;
  /// What a check that works finds.
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  /// Makes every report throw.
  bool failsToReport = false;

 private:
  void Append(std::string_view kind, std::string_view name, const EventParameters& parameters) const;

  bool collecting_ = false;
};

}  // namespace ink
