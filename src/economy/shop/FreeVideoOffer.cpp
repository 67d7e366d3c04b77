/*
 * Offers a rewarded video under a daily quota and a cooldown, both named by the Rules that the
 * owner passes in. Offer must come first, since the quota key and the cooldown function are null
 * until then. After that, Update redraws the button each time, and Watch applies the same two
 * conditions before it plays anything.
 */
#include "economy/shop/FreeVideoOffer.h"

#include <fmt/core.h>

#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr int kVideosADay = 5;

}  // namespace

INK_COMPONENT(FreeVideoOffer);

void FreeVideoOffer::Load(TemplateReader& reader) {
  reader.Bind("amount/value", amount_);
  reader.Bind("btnFreeVideo", img_bg_btnFreeVideo);
  reader.Bind("btnFreeVideo/icon", icon_);
  reader.Bind("btnFreeVideo/label", txt_btnFreeVideo);
  reader.Bind("btnFreeVideo/dot", objNoteFree);
}

void FreeVideoOffer::Offer(const Rules& rules, const Item& reward) {
  rules_ = rules;
  reward_ = reward;
  amount_->SetNumber(reward.value);
  OnReset();
}

// A quota never stored counts as the full five.
int FreeVideoOffer::Remaining() const { return Prefs::GetInt(rules_.quota, kVideosADay); }
bool FreeVideoOffer::IsCoolingDown() const { return rules_.cooldown().IsCounDown(); }

void FreeVideoOffer::Watch() {
  if (IsUsedUp() || IsCoolingDown()) return;
  AdsManager::I().ShowRewardBasedVideo(rules_.placement, this, [this](bool isEarned) {
    // A video that earned nothing costs no quota and starts no cooldown.
    if (!isEarned) return;
    Prefs::SetInt(rules_.quota, Remaining() - 1);
    reward_.ShowGrant(rules_.location, true);
    rules_.cooldown().OnResetTimer();
  });
}

void FreeVideoOffer::Update() {
  // Comes before the redraw, so that a day change shows in the same update.
  DataManager::I().CheckResetNewDay();
  OnReset();
}

void FreeVideoOffer::OnReset() const {
  const bool isReady = !IsUsedUp() && !IsCoolingDown();
  img_bg_btnFreeVideo->SetSprite(isReady ? "ui/button_gold" : "ui/button_grey");
  icon_->SetSprite(isReady ? "icons/video" : "icons/clock");
  objNoteFree->SetActive(isReady);
  if (isReady) return txt_btnFreeVideo->SetText(fmt::format("{} ({})", Localize("Menu.Free"), Remaining()));
  // After the fifth video both waits may be running; the day's timer wins, because the end of the
  // cooldown would not bring another video.
  const TimerSchedule& wait = IsUsedUp() ? CurrentUser::main().onedaySchedule : rules_.cooldown();
  txt_btnFreeVideo->SetText(wait.GetTimer());
}

}  // namespace ink
