/*
 * Lets the player earn gifts by watching videos, with one FreeGiftItem for each row. A row keeps
 * two counters in Prefs: `key` measures progress towards the cost, and `keyDaily` measures use of
 * the daily cap. A tap plays a video, and only an earned one reaches OnCollectReward, which raises
 * both counters, may hand over the gift and redraws the row. AchievementDialog redraws the rows on
 * entry and when the day changes, and refreshes the countdown on each update.
 */
#include <fmt/core.h>

#include "core/time/CurrentUser.h"
#include "economy/DayWatch.h"
#include "economy/gifts/OnlineGifts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/CloseWithClick.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

/// A gift that the `cost`-th video of the day earns. So does every later one up to the daily cap, unless
/// `isSaveValue` ends the row there.
class FreeGiftItem : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.Require("currencyItem", currencyItem);
    gift_ = OnlineGifts::ItemOf(currencyItem, reader.Source().Require<int>("value"));
    reader.Require("key", key);
    reader.Require("keyDaily", keyDaily);
    reader.Require("max_value_daily", max_value_daily);
    reader.Require("cost", cost);
    reader.Read("isSaveValue", isSaveValue);
    reader.Bind("txtRemaining", txtRemaining);
    reader.Bind("imgBG", imgBG);
    reader.Bind("costProgress", costProgress);
    reader.Bind("objAnim", objAnim);
    reader.Bind("bar", bar_);
    reader.Bind("btnWatch", button_);
    reader.Bind("done", done_);
    reader.Handler("OnShowReward", &FreeGiftItem::OnShowReward);
  }

  // Reads the counters from Prefs afresh on each call, so it has to run again after anything
  // changes them.
  void ShowRemaining() const {
    const int watched = Prefs::GetInt(key);
    imgBG->greyed = IsSpent();
    objAnim->SetActive(!IsSpent());
    done_->SetActive(IsSpent());
    button_->SetInteractable(!IsSpent());
    bar_->SetProgress(static_cast<float>(watched), static_cast<float>(cost));
    costProgress->SetText(fmt::format("{}/{}", watched, cost));
    txtRemaining->SetText(fmt::format("{} {}/{}", ToUpper(Localize("Other.Remaining")),
                                      Prefs::GetInt(keyDaily), max_value_daily));
  }

 private:
  bool IsSpent() const {
    // With a cost of 3, a cap of 5 and both counters at 0, videos 3, 4 and 5 each pay. If
    // isSaveValue is set, the row is spent after video 3.
    return Prefs::GetInt(keyDaily) >= max_value_daily || (isSaveValue && Prefs::GetInt(key) >= cost);
  }

  void OnShowReward() {
    PlaySound(MenuSoundIndex::CLICK);
    // Tested again at the tap, because the button shows the state of the last redraw and the
    // counters may have moved since.
    if (IsSpent()) return;
    const std::string placement = fmt::format("FreeGiftItem_{}", ToString(currencyItem));
    AdsManager::I().ShowRewardBasedVideo(placement, this, [this](bool isEarned) {
      // A video that was not earned changes neither counter, so the player can simply try again.
      if (isEarned) OnCollectReward();
    });
  }

  void OnCollectReward() const {
    const int watched = Prefs::GetInt(key) + 1;
    // Both counters are written before the gift is handed over, so the video is already counted
    // when the grant begins.
    Prefs::SetInt(key, watched);
    Prefs::SetInt(keyDaily, Prefs::GetInt(keyDaily) + 1);
    // At or above the cost, not just equal to it: this is what makes later videos pay too. Earlier
    // ones only add progress.
    if (watched >= cost) OnlineGifts::Hand(gift_, "FreeGiftItem", false);
    ShowRemaining();
  }

  CurrencyType currencyItem = CurrencyType::BRELLE;
  Item gift_;
  std::string key;
  std::string keyDaily;
  int max_value_daily = 0;
  int cost = 1;
  bool isSaveValue = false;

  Handle<Text> txtRemaining;
  Handle<Image> imgBG;
  Handle<Text> costProgress;
  Handle<Node> objAnim;
  Handle<Slider> bar_;
  Handle<Button> button_;
  Handle<Node> done_;
};

/// The free gifts, which videos earn: a tab of the gifts dialog, and also a dialog of its own.
class AchievementDialog : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Bind("txtReset", txtTimer);
    reader.BindAll("freeGift", freeGifts);
    reader.Handler("OnBack", CloseWithClick);
  }

  void WalkIn() override {
    BaseDialog::WalkIn();
    ShowGifts();
  }

 private:
  void ShowGifts() const {
    for (const FreeGiftItem* gift : freeGifts) gift->ShowRemaining();
  }

  void Update() override {
    // A dialog left open across the change of day would otherwise keep showing the counts of its
    // last redraw.
    if (day_.HasDayChanged()) ShowGifts();
    const std::string left = CurrentUser::main().onedaySchedule.GetTimer();
    txtTimer->SetText(ToUpper(Localize("Online.Warning", left)));
  }

  Handle<Text> txtTimer;
  std::vector<Handle<FreeGiftItem>> freeGifts;
  DayWatch day_;
};

}  // namespace

INK_COMPONENT(FreeGiftItem);
INK_COMPONENT(AchievementDialog);

}  // namespace ink
