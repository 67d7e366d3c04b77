/*
 * Loads an advertisement, listens for the outcome and retries with growing pauses.
 */
#include "services/ads/AdLoader.h"

#include "platform/base/Log.h"

namespace ink {
namespace {

constexpr int kMaxRetryAttempts = 6;
constexpr std::string_view kLogPrefix = "________[Ads]";

}  // namespace

AdLoader::AdLoader(AdUnit& unit, std::string unitId, std::string label)
    : unit_(unit), unitId_(std::move(unitId)), label_(std::move(label)) {}

void AdLoader::OnCreate() {
  // Both outcomes are subscribed to before the first request, so even an immediate answer is
  // heard.
  unit_.onLoaded.Subscribe(this, [this] {
    Report("Loaded");
    retryAttempt_ = 0;
  });
  unit_.onLoadFailed.Subscribe(this, [this](AdError error) { OnLoadFailed(error); });
  RequestLoad();
}

void AdLoader::RequestLoad() {
  Report("Loading...");
  unit_.Load(unitId_);
}

void AdLoader::RequestLoadAfter(float seconds) {
  // Keeps at most one delayed load waiting.
  CancelInvoke(waitingLoad_);
  waitingLoad_ = Invoke(seconds, [this] { RequestLoad(); });
}

void AdLoader::OnLoadFailed(AdError error) {
  // The first failure waits 1 << 1 = 2 seconds and the sixth 64; the seventh gives up. Only a
  // successful load resets the count, so a later request that fails is not retried either.
  if (++retryAttempt_ > kMaxRetryAttempts) {
    return Log::Info("{} Max retry attempts reached{}. Not retrying.", kLogPrefix,
                     label_.empty() ? "" : " for " + label_);
  }
  const int delay = 1 << retryAttempt_;
  Report(fmt::format("Load failed: {}\nRetrying in {}s...", ToString(error), delay));
  RequestLoadAfter(static_cast<float>(delay));
}

void AdLoader::Report(std::string_view message) const {
  Log::Info("{} {}{}{}", kLogPrefix, label_, label_.empty() ? "" : " ", message);
}

}  // namespace ink
