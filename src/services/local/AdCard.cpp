#include "services/local/AdCard.h"

#include "platform/Engine.h"

namespace ink {

INK_COMPONENT(AdCard);

AdCard& AdCard::Open(bool isRewarded) {
  AdCard& card = Node::Create("AdCard").Add<AdCard>();
  card.secondsLeft_ = isRewarded ? kRewardSeconds : 0;
  card.GetNode().KeepAcrossScenes();
  Engine::Current().Freeze(card.GetNode());
  return card;
}

void AdCard::Update() { secondsLeft_ -= Time::UnscaledDelta(); }

void AdCard::CloseAd() {
  if (!IsRunning()) return;
  SetActive(false);
  GetNode().Destroy();
  Engine::Current().Unfreeze();
  onClosed.Raise(secondsLeft_ <= 0);
}

}  // namespace ink
