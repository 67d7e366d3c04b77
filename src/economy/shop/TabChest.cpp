/*
 * Draws one chest and carries out its free, key and gem openings. The derived class supplies the
 * timer, the key count and the spending, and may widen the openings by overriding them. Each
 * opening goes through OnOpenReward, which counts the mission, starts the animation and shows the
 * rolled reward. The labels and buttons are redrawn on update, so an opening needs no refresh of
 * its own.
 */
#include "economy/shop/TabChest.h"

#include <fmt/core.h>

#include "core/save/DataManager.h"
#include "core/time/TimerSchedule.h"
#include "economy/shop/PopupIAP.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace ink {

void TabChest::Load(TemplateReader& reader) {
  reader.Bind("chest", skeletonGraphic);
  reader.Bind("objFree", objFree);
  reader.Bind("waiting", waiting_);
  reader.Bind("txtTimeSchedule", txtTimeSchedule);
  reader.Bind("btnKey", btnKey_);
  reader.Bind("btnKey/label", txtKey);
  reader.Bind("txtKey2", txtKey2);
  reader.Handler("OnOpenFree", &TabChest::OnOpenFree);
  reader.Handler("OnOpenKey", &TabChest::OnOpenKey);
  reader.Handler("OnOpenGem", &TabChest::OnOpenGem);

  Handle<Text> price;
  reader.Bind("btnGem/label", price);
  price->SetNumber(rules_.single.gems);
}

void TabChest::OnCreate() {
  // When an animation ends, the chest settles into an idle one. "IDLE" is for a chest with the
  // timer running and no key; a free opening or a single key gives "IDLE_OPEN".
  skeletonGraphic->onFinished.Subscribe(this, [this](std::string_view) {
    skeletonGraphic->Play(Timer().IsCounDown() && Keys() < 1 ? "IDLE" : "IDLE_OPEN");
  });
}

void TabChest::OnEnable() {
  skeletonGraphic->Play("START");
  OnRefressItem();
}

bool TabChest::OffersFree() const { return !Timer().IsCounDown(); }

void TabChest::OnRefressItem() const {
  const bool isWaiting = Timer().IsCounDown();
  objFree->SetActive(OffersFree());
  waiting_->SetActive(isWaiting);
  if (isWaiting)
    txtTimeSchedule->SetText(fmt::format("{} {}", Localize("Chest.GetForFree"), Timer().GetTimer()));
  // Without a key the button only turns grey. It still takes taps, which OnOpenKey sends to the
  // packs.
  btnKey_->SetSprite(Keys() > 0 ? "ui/button_cyan" : "ui/button_grey");
  txtKey->SetText(fmt::format("{}/1", Keys()));
  txtKey2->SetNumber(KeysShown());
}

void TabChest::OnOpenFree() {
  // A second finger may tap before the button has gone.
  if (Timer().IsCounDown()) return;
  OnOpenReward(rules_.single);
  // Starts the wait that the check above looks for, so a second tap ends there.
  Timer().OnResetTimer();
  ReportKeys(rules_.single);
}

void TabChest::OnOpenKey() {
  // Nothing is spent or opened on this path; the player is taken to the tab with the packs.
  if (Keys() < 1) return PopupIAP::Of(*this).GoToPanel(PopupIAP::TypePopup::PACKS);
  SpendKey(rules_.single.location);
  OnOpenReward(rules_.single);
}

void TabChest::OpenForGems(const Opening& opening) {
  DataManager& data = DataManager::I();
  if (data.diamond() < opening.gems) return PopupIAP::Of(*this).GoToPanel(PopupIAP::TypePopup::GEMS);
  // Paid before the reward is rolled, and only once the balance covers the price, so the two
  // cannot come apart here.
  data.SpendDiamond(opening.gems, opening.location);
  OnOpenReward(opening);
  ReportKeys(opening);
}

void TabChest::OnOpenReward(const Opening& opening) {
  // Adds one for each opening, not for each chest: a tenfold opening also counts once.
  DataManager::I().UpdateDailyMission(rules_.mission, 1);
  skeletonGraphic->Play("OPEN");
  PlaySound(MenuSoundIndex::OPEN_CARD);
  RewardParams reward;
  (reward.*opening.roll)();
  DialogManager::Show(DialogIndex::PopupShowReward, std::move(reward));
}

// Analytics counts every opening as keys spent, also those that took none.
void TabChest::ReportKeys(const Opening& opening) const {
  FirebaseAnalyticsManager::instance().spend_virtual_currency(rules_.key, std::to_string(opening.chests), "",
                                                              opening.location);
}

}  // namespace ink
