/*
 * Shows one day of the daily gift and passes on its claim. The owner calls Show with a state and
 * an action, and everything visible follows from these. OnGet later runs that action, either at
 * once or after a video, so the slot itself grants nothing.
 */
#include "economy/gifts/DailyItemUI.h"

#include <fmt/core.h>

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progression/heroes/HeroUIManager.h"
#include "services/ads/AdsManager.h"

namespace ink {

INK_COMPONENT(DailyItemUI);

void DailyItemUI::Load(TemplateReader& reader) {
  reader.Require("day", day_);
  reader.Bind("btnGet", btnGet);
  reader.BindOptional("objHero0", objHero0);
  // Bound only along with the hero, so heroName_ may be used only where objHero0 is known to
  // exist.
  if (objHero0) reader.Bind("heroName", heroName_);
  reader.Bind("imgIcon", imgIcon);
  reader.Bind("txtValue", txtValue);
  reader.Bind("objTarget", objTarget);
  reader.Bind("objDone", objDone);
  reader.Bind("objAds", objAds);
  reader.Bind("txtTimer", txtTimer);
  reader.Bind("claimTag", claimTag_);
  reader.Handler("OnClaim", &DailyItemUI::OnGet);
}

void DailyItemUI::Show(State state, std::string_view icon, int value, Action onClaim, bool isHero0) {
  state_ = state;
  onClaim_ = std::move(onClaim);

  imgIcon->SetSprite(icon);
  // A hero day hides both the icon and the amount, as the hero and its name take their place.
  imgIcon->SetActive(!isHero0);
  txtValue->SetText(fmt::format("x{}", value));
  txtValue->SetActive(!isHero0);
  if (objHero0) objHero0->SetActive(isHero0);
  if (objHero0 && isHero0) {
    const int hero = DataManager::I().idHeroDailyDay7;
    objHero0->OnShow(hero);
    heroName_->SetText(ConfigDataManager::Hero(hero).name);
  }

  // Both states that can be tapped share the button and the highlight; the tag and the video mark
  // tell them apart.
  const bool isOpen = state == State::Claimable || state == State::ByVideo;
  btnGet->SetActive(isOpen);
  objTarget->SetActive(isOpen);
  claimTag_->SetActive(state == State::Claimable);
  objAds->SetActive(state == State::ByVideo);
  objDone->SetActive(state == State::Claimed);
  txtTimer->SetText(state == State::ByVideo ? "" : fmt::format("{} {}", Localize("DailyGift.Day"), day_));
}

void DailyItemUI::OnGet() {
  // A copy, because claiming redraws this slot.
  const Action claim = onClaim_;
  if (state_ == State::Claimable) return claim();
  // The callback holds its own copy of the action, so a Show during the video cannot swap the
  // claim under it.
  AdsManager::I().ShowRewardBasedVideo("PopupDaily", this, [claim](bool isEarned) {
    if (isEarned) claim();
  });
}

}  // namespace ink
