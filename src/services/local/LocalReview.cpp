/*
 * Answers review requests with numbered tickets and opens the configured review page when a launch
 * works.
 */
#include "services/local/LocalReview.h"

#include "services/ServiceSettings.h"
#include "services/store/Links.h"

namespace ink {

Pending<ReviewRequest> LocalReview::RequestReviewFlow() {
  // The serial advances on each request, even one that fails or stalls; the first is 1.
  return Answer<ReviewRequest>(request, {ReviewError::NoError, {++ticketsIssued_}},
                               {ReviewError::ErrorRequestingFlow, {}});
}

Pending<ReviewError> LocalReview::LaunchReviewFlow(ReviewTicket) {
  if (launch == Behaviour::Works) Links::Open("review page", ServiceSettings::Get().reviewPage);
  return Answer(launch, ReviewError::NoError, ReviewError::ErrorLaunchingFlow);
}

}  // namespace ink
