/*
 * Deals the cards, lets the player open them, and closes itself. Enabling deals all cards free;
 * the first opening locks the rest behind a video and brings out the close button. The cards
 * report through `onOpened`, and progress is read back from their states, with no counter kept
 * here. Closing first shows what was missed.
 */
#include <algorithm>

#include "economy/gifts/LuckyCard.h"
#include "gui/Popup.h"
#include "gui/Sounds.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

using STATE = LuckyCard::STATE;

constexpr float kLookAtMissedSeconds = 1.5f;
constexpr float kCloseSeconds = 0.1f;

/// The cards that a chest deals after a level's first win. One pick is free, and each further one costs a
/// video. The end of the fight waits until it has deactivated itself.
class PopupLuckyCard : public Popup {
 public:
  void Load(TemplateReader& reader) override {
    reader.BindOwn(deal_);
    reader.BindAll("cardItem", cardItems);
    reader.Bind("btnClose", btnClose);
    reader.Bind("btnClose/label", txtNote);
    reader.Bind("txtHint", txtHint_);
    reader.Handler("OnClose", [this] { StartRoutine(IEClose()); });
    for (LuckyCard* card : cardItems) card->onOpened.Subscribe(this, [this] { OnOpenCardEvent(); });
    deal_->onEvent.Subscribe(this, [](std::string_view) { PlaySound(MenuSoundIndex::OPEN_CHEST); });
  }

 private:
  void OnEnable() override {
    for (LuckyCard* card : cardItems) card->Deal(STATE::FREE);
    txtHint_->SetKey("Lucky.Pick");
    txtNote->SetKey("Common.Continue");
    btnClose->SetActive(false);
  }

  bool AreAllOpened() const {
    return std::ranges::all_of(cardItems, [](const auto& card) { return card->State() == STATE::UNLOCKED; });
  }

  void OnOpenCardEvent() const {
    btnClose->SetActive(true);
    for (LuckyCard* card : cardItems) {
      // After the first opening no card is free, so later ones lock nothing more. Dealing again
      // also draws a new hero, which goes unnoticed because the card is still face down.
      if (card->State() == STATE::FREE) card->Deal(STATE::LOCKED_VIDEO);
    }
    txtHint_->SetKey(AreAllOpened() ? "Lucky.All" : "Lucky.More");
    if (AreAllOpened()) txtNote->SetKey("Lucky.Done");
  }

  Routine IEClose() {
    for (LuckyCard* card : cardItems) {
      // UNLOCKED_2 keeps missed cards apart from granted ones, so `AreAllOpened` still tells below
      // whether there is something to look at: the wait is 1.5 seconds if so, and 0.1 if not.
      if (card->State() != STATE::UNLOCKED) card->Turn(STATE::UNLOCKED_2);
    }
    // With its button hidden, a second tap cannot start this routine again.
    btnClose->SetActive(false);
    txtHint_->SetText("");
    co_await Seconds(AreAllOpened() ? kCloseSeconds : kLookAtMissedSeconds);
    SetActive(false);
  }

  Handle<Animator> deal_;
  std::vector<Handle<LuckyCard>> cardItems;
  Handle<Node> btnClose;
  Handle<Text> txtNote;
  Handle<Text> txtHint_;
};

}  // namespace

INK_COMPONENT(PopupLuckyCard);

}  // namespace ink
