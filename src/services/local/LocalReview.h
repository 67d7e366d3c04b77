#pragma once

#include "services/local/Behaviour.h"
#include "services/store/ReviewClient.h"

namespace ink {

/// Stands in for the store's review flow by opening the review page of the settings.
class LocalReview : public ReviewClient {
 public:
  Pending<ReviewRequest> RequestReviewFlow() override;
  Pending<ReviewError> LaunchReviewFlow(ReviewTicket ticket) override;

  Behaviour request = Behaviour::Works;
  Behaviour launch = Behaviour::Works;

 private:
  int ticketsIssued_ = 0;
};

}  // namespace ink
