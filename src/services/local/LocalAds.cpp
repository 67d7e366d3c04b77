/*
 * Plays advertisements from local cards. Load keeps a unit id, Show spends it, opens a card and
 * raises the events for display, revenue, reward and closing. The behaviour fields decide whether
 * a step works, fails or stalls, and a stalled step raises nothing.
 */
#include "services/local/LocalAds.h"

#include "platform/Engine.h"
#include "services/ServiceSettings.h"
#include "services/local/AdCard.h"

namespace ink {

void LocalAdUnit::Load(std::string_view unitId) {
  if (load == Behaviour::Fails) onLoadFailed.Raise(AdError::NoFill);
  if (load != Behaviour::Works) return;
  loadedId_ = unitId;
  onLoaded.Raise();
}

void LocalAdUnit::Show(std::string_view placement) {
  // The id is taken out before any check, so a showing that fails or stalls also needs a new Load.
  const std::optional<std::string> unitId = std::exchange(loadedId_, std::nullopt);
  if (display == Behaviour::Stalls) return;
  if (!unitId || display == Behaviour::Fails) return onDisplayFailed.Raise(AdError::Unspecified);
  if (Engine::Current().IsFrozen()) return onDisplayFailed.Raise(AdError::AlreadyShowing);

  AdCard::Open(isRewarded_).onClosed.Subscribe(this, [this](bool watchedToEnd) {
    // The reward comes before onHidden, so a listener that resumes the game on hiding already has
    // it.
    if (isRewarded_ && watchedToEnd) onRewardReceived.Raise();
    onHidden.Raise();
  });
  onDisplayed.Raise();
  onRevenuePaid.Raise(
      {"local", *unitId, isRewarded_ ? "REWARDED" : "INTER", std::string(placement), revenue});
}

void LocalAds::Initialize() {
  if (start == Behaviour::Works) onInitialized.Raise();
}

std::string LocalAds::CountryCode() const { return country.value_or(ServiceSettings::Get().adCountry); }

}  // namespace ink
