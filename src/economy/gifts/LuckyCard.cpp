/*
 * Takes one card from deal to reward. Dealing draws the hero and hides it; a tap grants the
 * fragments at once if the card is free, or after an earned video if it is locked. The grant opens
 * a dialog, and its closing turns the card and then raises `onOpened`, in that order, because a
 * listener may read `State()`.
 */
#include "economy/gifts/LuckyCard.h"

#include "battle/InGameGUI.h"
#include "core/heroes/RandomPicks.h"
#include "economy/grants/ItemSlot.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "progression/heroes/HeroDialogParams.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr int kFragments = 2;
constexpr int kAnyHero = 0;

}  // namespace

INK_COMPONENT(LuckyCard);

void LuckyCard::Load(TemplateReader& reader) {
  reader.BindOwn(flip_);
  reader.Bind("face", face_);
  reader.Bind("btnFree", btnFree);
  reader.Bind("btnVideoAds", btnVideoAds);
  reader.Bind("objTick", objTick);
  reader.Handler("OnOpenCard", &LuckyCard::OnOpenCard);
}

// The hero is drawn here and not at opening, so dealing a card again replaces the one it held.
void LuckyCard::Deal(STATE faceDown) {
  state = faceDown;
  IDHero = RandomPicks::RandomHero(kAnyHero);
  OnRefreshUI();
  flip_->Play("FaceDown");
}

void LuckyCard::Turn(STATE faceUp) {
  state = faceUp;
  OnRefreshUI();
  flip_->Play(state == STATE::UNLOCKED ? "Won" : "Missed");
}

void LuckyCard::OnOpenCard() {
  // A second finger must not take a second free card while the first is being shown.
  if (DialogManager::IsAnyShown()) return;
  if (state == STATE::FREE) return OpenCard();
  // Cards that are already turned ignore taps.
  if (state != STATE::LOCKED_VIDEO) return;
  AdsManager::I().ShowRewardBasedVideo("Lucky_Card", this, [this](bool isEarned) {
    if (isEarned) OpenCard();
  });
}

void LuckyCard::OpenCard() {
  InGameGUI::I().ListHeroLuckyCard.push_back({IDHero, kFragments});
  DialogManager::Show(DialogIndex::PopupShowCardHero, PopupShowCardHeroParams{IDHero, kFragments});
  DialogManager::AddOnCloseCallback([self = Handle<LuckyCard>(*this)] {
    // The card may be gone before the dialog closes, so the handle is tested first.
    if (!self) return;
    self->Turn(STATE::UNLOCKED);
    self->onOpened.Raise();
  });
}

// A card in UNLOCKED_2 shows neither a button nor the tick.
void LuckyCard::OnRefreshUI() const {
  face_->Show(Item{TypeItem::HERO, kFragments, IDHero});
  btnFree->SetActive(state == STATE::FREE);
  btnVideoAds->SetActive(state == STATE::LOCKED_VIDEO);
  objTick->SetActive(state == STATE::UNLOCKED);
}

}  // namespace ink
