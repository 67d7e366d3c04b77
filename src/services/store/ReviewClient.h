#pragma once

#include "platform/base/Enum.h"
#include "services/Pending.h"

namespace ink {

INK_ENUM(ReviewError, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

/// Permission to launch the review flow once.
struct ReviewTicket {
  int serial = 0;
};

struct ReviewRequest {
  ReviewError error = ReviewError::NoError;
  ReviewTicket ticket;
};

/// The store's in-app review flow; reached through `OutsideServices::Review()`.
class ReviewClient {
 public:
  virtual ~ReviewClient() = default;
  virtual Pending<ReviewRequest> RequestReviewFlow() = 0;
  virtual Pending<ReviewError> LaunchReviewFlow(ReviewTicket ticket) = 0;
};

}  // namespace ink
