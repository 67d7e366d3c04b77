/*
 * Runs a card pick whose steps are chained by animation clips. Show plays the opening, an
 * animation event brings out the buttons, and OpenCard draws the hero and plays the reward. The
 * end of that clip leads to CheckUnlockCharacter, which either closes the popup or plays the
 * unlock panel, whose hiding clip closes it in turn. wonHero_ carries the drawn hero through these
 * steps.
 */
#include "progression/heroes/PopupBlueprint.h"

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "gui/Sounds.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "progression/heroes/CardHero.h"

namespace ink {

INK_COMPONENT(PopupBlueprint);

void PopupBlueprint::Load(TemplateReader& reader) {
  reader.BindOwn(anim);
  reader.BindAll("faceDown", cards_);
  reader.Bind("btnVideoAds", btnVideoAds);
  reader.Bind("btnExit", btnExit);
  reader.Bind("rewardCard", rewardCard);
  reader.Bind("unlockCard", unlockCard);
  reader.Handler("OpenCard", &PopupBlueprint::OpenCard);
  reader.Handler("OnUnlockCharacter", &PopupBlueprint::OnUnlockCharacter);
  reader.Handler("OnVideoAds", [] { Log::Info("show video ads"); });
  // The popup leaves by itself, when the reward has been seen.
  reader.Handler("OnExit", [] {});
}

void PopupBlueprint::OnCreate() {
  // The event's name is ignored, so an event added to another clip would bring the buttons out as
  // well.
  anim->onEvent.Subscribe(this, [this](std::string_view) { SetButtonsShown(true); });
  anim->onFinished.Subscribe(this, [this](std::string_view clip) {
    if (clip == "ShowReward") CheckUnlockCharacter();
    if (clip == "HideUnlockCharacter") OnClose();
  });
}

void PopupBlueprint::Show(Action closed) {
  onClose = std::move(closed);
  SetButtonsShown(false);
  rewardCard->SetActive(false);
  SetActive(true);
  anim->Play("Start");
}

void PopupBlueprint::SetButtonsShown(bool isShown) const {
  btnExit->SetActive(isShown);
  btnVideoAds->SetActive(isShown);
}

void PopupBlueprint::OpenCard(int card) {
  // The first card decides. wonHero_ is not emptied again, so later taps do nothing.
  if (wonHero_) return;
  wonHero_ = Random::Range(0, ConfigDataManager::I().configHeroData.Count());
  Log::Info("random manh");
  PlaySound(MenuSoundIndex::OPEN_CARD);
  // at() throws for an index outside the cards, which also covers the plain index after it.
  cards_.at(card)->SetActive(false);
  rewardCard->GetNode().SetWorldPosition(cards_[card]->WorldPosition());
  rewardCard->ShowInfor(*wonHero_, 1);
  anim->Play("ShowReward");
}

void PopupBlueprint::CheckUnlockCharacter() {
  const int needed = ConfigDataManager::HeroPrices().GetFragmentUnlock(*wonHero_).value;
  // With 10 fragments needed, 9 held closes the popup and 10 held goes on to the panel.
  if (ConfigDataManager::Hero(*wonHero_).getUnlocked() || DataManager::I().GetFragment(*wonHero_) < needed) {
    return OnClose();
  }
  unlockCard->OnShow(*wonHero_);
  anim->Play("ShowUnlockCharacter");
}

void PopupBlueprint::OnUnlockCharacter() {
  Log::Info("mo khoa char");
  anim->Play("HideUnlockCharacter");
}

void PopupBlueprint::OnClose() {
  // The callback is taken out before it runs, so a nested OnClose can't call it twice. The node
  // goes last, so the popup still exists during the callback.
  if (const Action closed = std::exchange(onClose, {})) closed();
  GetNode().Destroy();
}

}  // namespace ink
