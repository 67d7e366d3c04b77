#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "services/ads/AdService.h"

namespace ink {

/// Keeps one kind of advertisement loaded. A failed load is tried again after 2, 4, 8, 16, 32 and 64
/// seconds of scaled time, and then no more until something else asks for a load.
class AdLoader : public Component {
 public:
  /// `label` names the unit in the log, and may be empty. The first load starts at once.
  AdLoader(AdUnit& unit, std::string unitId, std::string label);

  bool IsReady() const { return unit_.IsReady(); }
  void RequestLoad();
  /// In place of any load that is already waiting.
  void RequestLoadAfter(float seconds);

 private:
  void OnCreate() override;
  void OnLoadFailed(AdError error);
  void Report(std::string_view message) const;

  AdUnit& unit_;
  std::string unitId_;
  std::string label_;
  int retryAttempt_ = 0;
  TaskId waitingLoad_ = TaskId::None;
};

}  // namespace ink
