/*
 * Runs the casino screen, where four kinds of payment lead to a spin. The coin, daily and video
 * spins check that nothing is under way, take their price or mark their use, and meet in
 * RequestSpin, which turns the wheel and counts the mission. Ten spins for gems skip the wheel's
 * animation and draw straight from its slots into a reward dialog. Buttons and timers are
 * refreshed every frame from stored counters and schedules, so handlers change the state and leave
 * the display to UpdateUI.
 */
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "economy/casino/CasinoFeature.h"
#include "economy/casino/FeaturedHero.h"
#include "economy/casino/RewardWheel.h"
#include "economy/grants/RewardParams.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/views/ViewManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "services/ads/AdsManager.h"

namespace ink {

/// The casino: a wheel that is spun for coins, once a day for free, for a video, or ten times at once for
/// gems, and a hero who can be had for the tickets that it hands out.
class CasinoView : public View {
 public:
  void Load(TemplateReader& reader) override {
    View::Load(reader);
    reader.Bind("wheel", wheel_);
    reader.Bind("objLarkow", objLarkow);
    reader.Bind("FreeButton", FreeButton);
    reader.Bind("FreeButton/value", txtCoinSpin);
    reader.Bind("FreeButton2", FreeButton2);
    reader.Bind("objFREE_WAIT", objFREE_WAIT);
    reader.Bind("objFREE_WAIT/value", txtTimerOneday);
    reader.Bind("AdsButton", AdsButton);
    reader.Bind("videoNotReaddy", videoNotReaddy);
    reader.Bind("videoNotReaddy/value", txtTimeCountdown);
    reader.Bind("videosTaken/label", txtRemaining);
    reader.Bind("GemButton", gemButton_);
    reader.Bind("GemButton/value", gemPrice_);
    reader.Handler("FreeSpin", &CasinoView::FreeSpin);
    reader.Handler("FreeSpin2", &CasinoView::FreeSpin2);
    reader.Handler("AdsSpin", &CasinoView::AdsSpin);
    reader.Handler("SpinByGem", &CasinoView::SpinByGem);
  }

  void Setup(const ViewParams* viewParams) override {
    View::Setup(viewParams);
    objLarkow->Show(CasinoRules::GetIDHero(CasinoFeature::I().IdFromShop));
    wheel_->SetupRewards(CasinoRules::CasinoSlots());
    // The price is fixed for the visit, and the label and the charge both use this one value. At
    // chapter 2 it is 5000 + 10000 / 4 = 7500.
    CoinSpin = CasinoRules::GrownByChapter(kFirstCoinPrice, DataManager::I().MapCurrent);
    txtCoinSpin->SetNumber(CoinSpin);
    gemPrice_->SetNumber(kTenSpinsGemPrice);
    // A flag left over from an earlier visit would keep every spin button disabled.
    isWatching_ = false;
    UpdateUI();
  }

  void WalkedOut() override {
    View::WalkedOut();
    // The hero screen's choice holds for one visit; the next one draws a hero unless it is set
    // again.
    CasinoFeature::I().IdFromShop = -1;
  }

  void OnBack() override {
    PlaySound(MenuSoundIndex::BACK);
    // Leaving is refused while the wheel turns, though the press is still heard.
    if (wheel_->IsSpinning()) return;
    GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::SwitchPrevious(ViewIndex::SelectMapView); });
  }

  // The argument can be ignored because UpdateUI asks the ads manager for the current state
  // itself.
  void OnAdsAvailable(bool) const { UpdateUI(); }

  static std::string TimeToString(int seconds) {
    return TimeText::WholeHoursClock(TimeSpan::FromSeconds(seconds));
  }

  /// Grants coins with a message in place of the grant dialog.
  static void GetCasinoReward(CasinoRewardType type, int amount) {
    const bool isCoins = type == CasinoRewardType::BRELLE;
    if (isCoins) DataManager::I().AddBrell(amount, kLocation);
    Prompts::Message(isCoins ? Localize("Casino.Congratulations", amount) : "");
  }

 private:
  static constexpr std::string_view kLocation = CasinoRules::kLocation;
  static constexpr int kFirstCoinPrice = 5000;
  static constexpr int kTenSpinsGemPrice = 450;
  static constexpr int kSpinsAtOnce = 10;
  static constexpr int kVideosADay = 10;

  // The timers, the videos and the day all change by themselves.
  void Update() override {
    // The reset runs before the refresh, so counters and timers that it changes are drawn in the
    // same frame.
    DataManager::I().CheckResetNewDay();
    UpdateUI();
  }

  void UpdateUI() const {
    for (Button* button : {FreeButton, FreeButton2, AdsButton, gemButton_})
      button->SetInteractable(!IsBusy());
    const CurrentUser& user = CurrentUser::main();

    FreeButton2->SetActive(!isFreeSpinUsed_);
    objFREE_WAIT->SetActive(isFreeSpinUsed_);
    if (isFreeSpinUsed_) txtTimerOneday->SetText(user.onedaySchedule.GetTimer());

    // A video spin needs both a video left today and a finished wait since the last one.
    const bool isVideoDue = HasVideosLeft() && !user.freeSpinVideoSchedule.IsCounDown();
    AdsButton->SetActive(isVideoDue);
    // Without a loaded video the button stays in place but is greyed.
    AdsButton->greyed = !AdsManager::I().IsVideoReady();
    videoNotReaddy->SetActive(!isVideoDue);
    if (!isVideoDue) {
      // With videos left the label counts down to the next one; once all ten are used it counts
      // down to the new day.
      txtTimeCountdown->SetText(HasVideosLeft() ? user.freeSpinVideoSchedule.GetTimer()
                                                : user.onedaySchedule.GetTimer());
    }
    // Counts the videos used and not those left: after three it reads "3/10".
    txtRemaining->SetText(FormatText("{0}/{1}", videoSpinsToday_.Get(), kVideosADay));
  }

  // Covers the time a video is on screen as well as the turning wheel, so that two spins cannot be
  // started over each other.
  bool IsBusy() const { return wheel_->IsSpinning() || isWatching_; }
  bool HasVideosLeft() const { return videoSpinsToday_ < kVideosADay; }

  void RequestSpin() {
    // The callback runs after the grant, so the hero's panel hides at that point if he has been
    // unlocked meanwhile.
    wheel_->RequestSpin([this](const Item&) { objLarkow->CheckLarkow(); });
    DataManager::I().UpdateDailyMission(TypeMission::CASINO, 1);
    DataManager::I().CountAchievement(TypeMission::CASINO);
    DataManager::I().SaveGameData();
  }

  /// The spin for coins.
  void FreeSpin() {
    // The buttons are disabled by the next UpdateUI, so a second press before that has to be
    // stopped here.
    if (IsBusy()) return;
    // Holding exactly the price is enough. A shortage opens the coin packs and leaves the spin
    // unstarted.
    if (DataManager::I().brell() < CoinSpin) return OnShowCoinPacks();
    DataManager::I().SpendBrell(CoinSpin, kLocation);
    RequestSpin();
  }

  /// The free spin of the day.
  void FreeSpin2() {
    if (IsBusy()) return;
    // Marked as used before the wheel starts, so the free spin cannot be taken again while it
    // turns.
    isFreeSpinUsed_ = true;
    RequestSpin();
  }

  void AdsSpin() {
    if (IsBusy() || !HasVideosLeft()) return;
    // Locks every other way to spin until the video reports back.
    isWatching_ = true;
    AdsManager::I().ShowRewardBasedVideo("Casino", this, [this](bool isEarned) {
      // Cleared whether or not the video was earned; otherwise an abandoned one would leave the
      // buttons locked.
      isWatching_ = false;
      if (!isEarned) return;
      // The day's count and the wait are charged for an earned video alone, so one that is cut
      // short costs nothing.
      videoSpinsToday_ += 1;
      CurrentUser::main().freeSpinVideoSchedule.OnResetTimer();
      RequestSpin();
    });
  }

  void SpinByGem() {
    if (IsBusy()) return;
    if (DataManager::I().diamond() < kTenSpinsGemPrice) return OnShowGemPacks();
    DataManager::I().SpendDiamond(kTenSpinsGemPrice, kLocation);
    // One purchase counts as ten spins for the daily mission.
    DataManager::I().UpdateDailyMission(TypeMission::CASINO, kSpinsAtOnce);
    const WheelSlots& slots = wheel_->Slots();
    RewardParams cards;
    // Every card is an independent draw from the same slots with the same weights, so a slot can
    // come up several times.
    for (int i = 0; i < kSpinsAtOnce; ++i)
      cards.listData.emplace_back(slots[CasinoRules::GetID_Reward(slots)].DrawCard());
    DialogManager::Show(DialogIndex::PopupShowReward, cards);
  }

  Handle<RewardWheel> wheel_;
  Handle<FeaturedHero> objLarkow;
  Handle<Button> FreeButton;
  Handle<Button> FreeButton2;
  Handle<Button> AdsButton;
  Handle<Button> gemButton_;
  Handle<Node> objFREE_WAIT;
  Handle<Node> videoNotReaddy;
  Handle<Text> txtCoinSpin;
  Handle<Text> txtTimerOneday;
  Handle<Text> txtTimeCountdown;
  Handle<Text> txtRemaining;
  Handle<Text> gemPrice_;

  int CoinSpin = kFirstCoinPrice;
  bool isWatching_ = false;
  // Counts upwards despite its key, from 0 to kVideosADay.
  StoredInt videoSpinsToday_{"remaining.spin"};
  StoredFlag isFreeSpinUsed_{"casinoview.free.today"};
};

INK_COMPONENT(CasinoView);

}  // namespace ink
