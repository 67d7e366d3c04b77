/*
 * Gets a review ticket from the store, launches the review with it, and falls back to the store
 * page. InitRateUs can fetch the ticket ahead; LaunchReview uses it, or requests one itself when
 * none is held.
 */
#include "battle/match/ReviewFlow.h"

#include "platform/base/Log.h"
#include "services/OutsideServices.h"
#include "services/store/Links.h"

namespace ink {

void ReviewFlow::InitRateUs() { rateUsRoutine_ = StartRoutine(InitReview(false)); }

void ReviewFlow::RateAndReview() { StartRoutine(LaunchReview()); }

void ReviewFlow::DirectlyOpen() {
  Log::Info("Opening Play Store URL: {}", Links::StorePage());
  Links::OpenStorePage();
}

Routine ReviewFlow::InitReview(bool force) {
  if (!reviewManager_) {
    reviewManager_ = &OutsideServices::Review();
    Log::Info("ReviewManager initialized.");
  }
  const Pending<ReviewRequest> request = reviewManager_->RequestReviewFlow();
  co_await Until{[&] { return request.IsDone(); }};
  // An unforced failure is only logged; with no ticket stored, LaunchReview asks again.
  if (request.Result().error != ReviewError::NoError) {
    Log::Error("Error requesting review flow: {}", ToString(request.Result().error));
    if (force) DirectlyOpen();
    co_return;
  }
  playReviewInfo_ = request.Result().ticket;
  Log::Info("Review flow initialized successfully.");
}

Routine ReviewFlow::LaunchReview() {
  if (!playReviewInfo_) {
    Log::Info("PlayReviewInfo is null. Initializing review flow...");
    // Ends a background request that is still waiting, so that it can't store a second ticket
    // beside the forced one.
    StopRoutine(rateUsRoutine_);
    co_await InitReview(true);
  }
  if (!playReviewInfo_) {
    // The forced request has opened the store page already; a second would be a second browser tab.
    Log::Error("Failed to initialize review flow. Opening Play Store directly.");
    co_return;
  }
  // reviewManager_ is set by now, since a ticket only comes from InitReview.
  const Pending<ReviewError> launch = reviewManager_->LaunchReviewFlow(*playReviewInfo_);
  co_await Until{[&] { return launch.IsDone(); }};
  if (launch.Result() == ReviewError::NoError) {
    Log::Info("Review flow launched successfully.");
  } else {
    Log::Error("Error launching review flow: {}", ToString(launch.Result()));
    DirectlyOpen();
  }
  // Dropped after a failure too, so the next launch requests a new ticket.
  playReviewInfo_.reset();
}

}  // namespace ink
