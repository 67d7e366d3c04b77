/*
 * Runs the card reveal as a chain of taps and callbacks. `Setup` records every card as a debt in
 * `unturned_`, `OnShowCard` passes one debt at a time to the large card, and closing settles what
 * is left. When the last card of the list turns, the bonus offer opens; taking it appends a card
 * and turns that, declining it leads to the summary. `unturned_` and `reward_.listData` share
 * their indexes during a reveal, so they must grow together.
 */
#include "economy/grants/CardItem.h"
#include "economy/grants/ItemSlot.h"
#include "economy/grants/RewardParams.h"
#include "gui/Sounds.h"
#include "gui/dialogs/CloseWithClick.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr float kHintDelay = 5;
constexpr float kDeclineDelay = 2;
/// The summary keeps this many cards in one row; more are shared between two.
constexpr int kLongestRow = 7;

/// Turns a list of cards one tap at a time, offers one more for a video, and then lays them all out.
class PopupShowReward : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Bind("cardItem", cardItem);
    reader.Bind("btnNextCard", btnNextCard);
    reader.Bind("objBonus", bonusOffer_);
    reader.Bind("btnVideoAds", btnVideoAds);
    reader.Bind("btnNoThanks", btnNoThanks);
    reader.Bind("txtTapTap", txtTapTap);
    reader.Bind("objItemsRemaining", objItemsRemaining);
    reader.Bind("txtItemsRemaining", txtItemsRemaining);
    reader.Bind("objAllReward", objAllReward);
    reader.BindAll("row", rows_);
    reader.BindAll("cardItem2", cardsItem2);
    reader.BindAll("trayCell", trayCells_);
    reader.BindAll("traySlot", traySlots_);
    reader.BindAll("trayBack", trayBacks_);
    reader.BindAll("trayNow", trayNow_);
    reader.Bind("badgeRemaining", badgeRemaining_);
    Sprites::Read(reader, "sprite_NotVideo", sprite_NotVideo);
    Sprites::Read(reader, "sprite_HasVideo", sprite_HasVideo);
    reader.Handler("OnNextCard", &PopupShowReward::OnNextCard);
    reader.Handler("OnVideoAds", &PopupShowReward::OnVideoAds);
    // Declining and a watched video both end in `CloseOffer`.
    reader.Handler("OnNoThanks", &PopupShowReward::CloseOffer);
    reader.Handler("OnClose", CloseWithClick);
  }

  void Setup(const DialogParams& params) override {
    // Debts of an earlier reveal are settled before its cards are replaced, or the new ones would
    // be appended behind them and the indexes would no longer match.
    GrantUnturned();
    reward_ = params.OrDefault<RewardParams>();
    // An empty list has no card 0 to begin with, so the dialog hides itself.
    if (reward_.listData.empty()) return SetActive(false);
    for (const CardData& card : reward_.listData) Owe(card);
    isShowVideoAds = false;
    offerOnTurn_ = false;
    objAllReward->SetActive(false);
    bonusOffer_->SetActive(false);
    btnNextCard->SetActive(true);
  }

  void OnShown() override {
    StopAllRoutines();
    OnShowCard(0);
    StartRoutine(AwaitVideo());
  }

 private:
  void OnDisable() override {
    GrantUnturned();
    BaseDialog::OnDisable();
  }

  int CardCount() const { return static_cast<int>(reward_.listData.size()); }

  // The item is copied into the lambda, so the debt does not depend on `reward_`, which may be
  // replaced or grow.
  void Owe(const CardData& card) {
    unturned_.emplace_back([item = card.AsItem()] { item.Grant(CardItem::kLocation); });
  }

  // The list is emptied before anything is settled, so a nested or second call finds nothing to
  // grant again. Cards already handed to the large card were redeemed and are not granted here.
  void GrantUnturned() {
    for (const Owed& card : std::exchange(unturned_, {})) card.Settle();
  }

  void OnShowCard(int number) {
    numberCardCurrent = number;
    // From here on it is the large card that owes it.
    unturned_.at(number).Redeem();
    const CardData& card = reward_.listData[number];
    cardItem->OnShow(card.itemType, card.ID, card.value);
    // Captures the index, not the card: a bonus appended to the list may move its elements and
    // leave a reference dangling.
    cardItem->OnShowComplete = [this, number] {
      TurnInTray(number);
      // The flag is cleared as it is read, so one request opens the offer once.
      if (std::exchange(offerOnTurn_, false)) StartRoutine(OfferBonus());
    };
    OnShowTextItemRemaining();
    // Restarted for every card, so the hint's delay counts from the latest one.
    StopRoutine(hint_);
    hint_ = StartRoutine(HintAtTap());
  }

  void OnShowTextItemRemaining() const {
    // Excludes the card in hand: the first of 10 leaves 9, and the last leaves 0, which dims the
    // badge.
    const int remaining = CardCount() - numberCardCurrent - 1;
    txtItemsRemaining->SetNumber(remaining);
    objItemsRemaining->SetActive(true);
    badgeRemaining_->SetOpacity(remaining > 0 ? 1 : 0.35f);
    for (int i = 0; i < std::ssize(trayCells_); ++i) {
      trayCells_[i]->SetActive(i < CardCount());
      trayNow_[i]->SetActive(i == numberCardCurrent);
      // The card in hand stays face down here until it has turned on the large card.
      if (i < numberCardCurrent) continue;
      // Earlier cards were skipped above because `TurnInTray` has already turned them. Showing
      // card 0 therefore resets the whole tray from any earlier reveal.
      trayBacks_[i]->SetActive(true);
      traySlots_[i]->SetActive(false);
    }
  }

  void TurnInTray(int number) const {
    // The list may be longer than the tray, for instance once a bonus is added; such a card turns
    // on the large card alone.
    if (number >= std::ssize(traySlots_)) return;
    traySlots_[number]->SetActive(true);
    traySlots_[number]->Show(reward_.listData[number].AsItem());
    trayBacks_[number]->SetActive(false);
  }

  void OnNextCard() {
    // Taps are ignored until the current card has turned, so none is skipped.
    if (cardItem->isShow) return;
    if (numberCardCurrent + 1 >= CardCount()) return OpenAllReward();
    PlaySound(MenuSoundIndex::OPEN_CARD);
    // Asks about the card to be shown next: at index 3 of 5 cards, 3 + 2 >= 5, so card 4 is the
    // last.
    const bool isLast = numberCardCurrent + 2 >= CardCount();
    offerOnTurn_ = isLast && !isShowVideoAds;
    // With the button gone, the player cannot tap past the offer; `CloseOffer` brings it back.
    if (offerOnTurn_) btnNextCard->SetActive(false);
    OnShowCard(numberCardCurrent + 1);
  }

  Routine HintAtTap() {
    txtTapTap->SetActive(false);
    co_await UnscaledSeconds(kHintDelay);
    // Follows the button, so the hint stays away while the offer is open.
    txtTapTap->SetActive(btnNextCard->ActiveSelf());
  }

  Routine AwaitVideo() {
    btnVideoAds->sprite = sprite_NotVideo;
    co_await Until([] { return AdsManager::I().IsVideoReady(); });
    btnVideoAds->sprite = sprite_HasVideo;
  }

  // The decline button appears after a short wait. The wait is unscaled, so it does not depend on
  // the game's time scale.
  Routine OfferBonus() {
    objItemsRemaining->SetActive(false);
    btnNoThanks->SetActive(false);
    bonusOffer_->SetActive(true);
    co_await UnscaledSeconds(kDeclineDelay);
    btnNoThanks->SetActive(true);
  }

  void OnVideoAds() {
    AdsManager::I().ShowRewardBasedVideo(CardItem::kLocation, this, [this](bool isEarned) {
      // Shown whatever the outcome, so that a video that was not earned still leaves a way out of
      // the offer.
      btnNoThanks->SetActive(true);
      if (!isEarned) return;
      // The card is added and owed before `CloseOffer`, whose `OnNextCard` must find it. With 5
      // cards and index 4 in hand, the list grows to 6 and index 5 is turned; without the bonus
      // the summary would open.
      reward_.listData.push_back(reward_.DrawBonus());
      Owe(reward_.listData.back());
      // If the dialog is gone when the video ends, nothing will turn the bonus, so it is granted
      // at once.
      isShow ? CloseOffer() : GrantUnturned();
    });
  }

  void CloseOffer() {
    // Set before `OnNextCard`, which would otherwise offer another bonus after this one.
    isShowVideoAds = true;
    bonusOffer_->SetActive(false);
    btnNextCard->SetActive(true);
    OnNextCard();
  }

  // Purely a display, since each card was credited as it turned. Stopping the routines keeps a
  // pending hint from reappearing over the summary.
  void OpenAllReward() {
    StopAllRoutines();
    for (Node* node : {objItemsRemaining.Get(), txtTapTap.Get(), btnNextCard.Get()}) node->SetActive(false);
    cardItem->SetActive(false);
    // Seven cards fill one row; 8 split into 4 and 4, and 11 into 6 and 5, the odd one going to
    // the first row.
    const int firstRow = CardCount() <= kLongestRow ? CardCount() : (CardCount() + 1) / 2;
    rows_.back()->SetActive(firstRow < CardCount());
    for (int i = 0; i < std::ssize(cardsItem2); ++i) {
      ItemSlot& card = *cardsItem2[i];
      card.GetNode().SetParent(i < firstRow ? rows_.front() : rows_.back());
      card.SetActive(i < CardCount());
      if (i < CardCount()) card.Show(reward_.listData[i].AsItem());
    }
    objAllReward->SetActive(true);
  }

  Handle<CardItem> cardItem;
  Handle<Node> btnNextCard;
  Handle<Node> bonusOffer_;
  Handle<Button> btnVideoAds;
  Handle<Node> btnNoThanks;
  Handle<Node> txtTapTap;
  Handle<Node> objItemsRemaining;
  Handle<Text> txtItemsRemaining;
  Handle<Node> objAllReward;
  std::vector<Handle<Node>> rows_;
  std::vector<Handle<ItemSlot>> cardsItem2;
  std::vector<Handle<Node>> trayCells_;
  std::vector<Handle<ItemSlot>> traySlots_;
  std::vector<Handle<Node>> trayBacks_;
  std::vector<Handle<Node>> trayNow_;
  Handle<Node> badgeRemaining_;
  const Sprite* sprite_NotVideo = nullptr;
  const Sprite* sprite_HasVideo = nullptr;

  RewardParams reward_;
  /// By card.
  std::vector<Owed> unturned_;
  int numberCardCurrent = 0;
  /// The bonus card has been taken or declined.
  bool isShowVideoAds = false;
  /// The card now turning is the last, after which one more is offered.
  bool offerOnTurn_ = false;
  // Kept so that `OnShowCard` can stop this routine without ending `AwaitVideo`.
  TaskId hint_ = TaskId::None;
};

}  // namespace

INK_COMPONENT(PopupShowReward);

}  // namespace ink
