#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "services/store/ReviewClient.h"

namespace ink {

/// Asks the player for a review through the store's own flow, and opens the store page when that fails.
class ReviewFlow : public Component {
 public:
  /// Fetches a ticket in the background, so that a later launch is immediate.
  void InitRateUs();
  void RateAndReview();
  static void DirectlyOpen();

 private:
  Routine InitReview(bool force);
  Routine LaunchReview();

  ReviewClient* reviewManager_ = nullptr;
  /// Serves one launch.
  std::optional<ReviewTicket> playReviewInfo_;
  TaskId rateUsRoutine_ = TaskId::None;
};

}  // namespace ink
