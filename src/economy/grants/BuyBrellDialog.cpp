/*
 * Turns the parameters of seven kinds of grant into one reward, grants it when the dialog is
 * shown, and may grant it again for a video. `Setup` decides whether there is an offer and how
 * large it is, `OnShown` pays the first share, and an earned video pays the extra ones. Amounts
 * are counted in shares, so that what is paid now and the total on display can differ.
 */
#include <fmt/core.h>

#include "core/save/StoredValue.h"
#include "economy/grants/GrantParams.h"
#include "economy/grants/ItemSlot.h"
#include "gui/Sounds.h"
#include "gui/dialogs/CloseWithClick.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/base/Log.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr int kDoublesADay = 7;
constexpr int kOffersToATriple = 6;
constexpr float kExitDelay = 2;

struct Reward {
  Item item;
  bool isX2 = false;
  std::string location;
};

// Empty for parameters of any other type; the dialog then grants nothing and offers no video.
// Stones and hero fragments also carry an id.
std::optional<Reward> RewardOf(const DialogParams& params) {
  using enum TypeItem;
  if (const auto* p = params.As<BuyBrellDialogParams>())
    return Reward{{COIN, p->brell}, p->isX2, p->location};
  if (const auto* p = params.As<GemDialogParams>()) return Reward{{GEM, p->value}, p->isX2, p->location};
  if (const auto* p = params.As<CommonKeyDialogParams>())
    return Reward{{COMMON_KEY, p->value}, p->isX2, p->location};
  if (const auto* p = params.As<EpicKeyDialogParams>())
    return Reward{{EPIC_KEY, p->value}, p->isX2, p->location};
  if (const auto* p = params.As<StoneDialogParams>())
    return Reward{{STONE, p->value, p->id}, p->isX2, p->location};
  if (const auto* p = params.As<TicketSpinDialogParams>())
    return Reward{{TICKET_SPIN, p->value}, p->isX2, p->location};
  if (const auto* p = params.As<HeroFragmentDialogParams>())
    return Reward{{HERO, p->value, p->id}, p->isX2, p->location};
  return std::nullopt;
}

/// Grants one item as it opens, and offers a video that grants it again: twice again on every sixth offer.
class BuyBrellDialog : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Bind("reward", slot_);
    reader.Bind("objCardHero", fragments_);
    reader.Bind("btnExit", btnExit);
    reader.Bind("btnVideo", btnVideo);
    reader.Bind("btnClaim", btnClaim);
    reader.Bind("btnVideo/label", txtX2);
    reader.Bind("txtRemaining", txtRemaining);
    reader.Bind("objRemaining", objRemaining);
    reader.Handler("OnOK", CloseWithClick);
    reader.Handler("OnClaim", CloseWithClick);
    reader.Handler("OnX2Rward", &BuyBrellDialog::OnX2Rward);
  }

  void Setup(const DialogParams& params) override {
    reward_ = RewardOf(params);
    // With six doubles used the offer still stands; with seven it is gone.
    const bool offersVideo = reward_ && reward_->isX2 && doublesToday_ < kDoublesADay;
    objRemaining->SetActive(offersVideo);
    ShowVideoButton(offersVideo);
    // The counter rises only when a video is offered, whether or not it is watched. The sixth
    // offer becomes the triple and starts the count again.
    const bool isTriple = offersVideo && ++BuyBrellDialogCounter == kOffersToATriple;
    if (isTriple) BuyBrellDialogCounter = 0;
    // The first share is paid as the dialog opens, so a triple owes two more and a double one.
    extraShares_ = isTriple ? 2 : 1;
    txtX2->SetText(isTriple ? "X3" : "X2");
    OnRemaining();
  }

  void OnShown() override {
    if (reward_) Grant(1, 1);
  }

  void WalkOut() override { Log::Info("get reward"); }

 private:
  void OnEnable() override { StartRoutine(IEStart()); }

  Routine IEStart() {
    // The exit stays hidden for two seconds, in unscaled time so that a paused game does not hold
    // it back.
    btnExit->SetActive(false);
    co_await UnscaledSeconds(kExitDelay);
    btnExit->SetActive(true);
  }

  void OnX2Rward() {
    PlaySound(MenuSoundIndex::CLICK);
    // `reward_` must be set here; `Setup` shows the video button only when it is.
    const std::string placement = fmt::format("X2_{}", ToString(reward_->item.type));
    AdsManager::I().ShowRewardBasedVideo(placement, this, [this](bool isEarned) {
      // A video that earns nothing brings the exit back at once, even if the two seconds are not
      // over.
      if (!isEarned) return btnExit->SetActive(true);
      // A double is used up when its video is earned, not when it is offered.
      doublesToday_ += 1;
      OnRemaining();
      ShowVideoButton(false);
      Grant(extraShares_, extraShares_ + 1);
    });
  }

  // For 50 gems, the opening pays 50 and shows 50. A double then pays another 50 and shows 100,
  // while a triple pays 100 and shows 150.
  void Grant(int shares, int sharesInAll) {
    const Item& item = reward_->item;
    item.Times(shares).Claim(reward_->location, slot_->GetNode().WorldPosition());
    slot_->Show(item.Times(sharesInAll));
    // The fragment bar belongs to heroes alone and is hidden again when a later reward is
    // something else.
    fragments_->SetActive(item.type == TypeItem::HERO);
    if (item.type == TypeItem::HERO) fragments_->Show(item.id);
  }

  void ShowVideoButton(bool isShown) const {
    btnVideo->SetActive(isShown);
    btnClaim->SetActive(!isShown);
  }

  // Shows the doubles already used, not those left: after three it reads 3/7.
  void OnRemaining() const { txtRemaining->SetText(fmt::format("{}/{}", doublesToday_.Get(), kDoublesADay)); }

  Handle<ItemSlot> slot_;
  Handle<FragmentBar> fragments_;
  Handle<Node> btnExit;
  Handle<Node> btnVideo;
  Handle<Node> btnClaim;
  Handle<Node> objRemaining;
  Handle<Text> txtX2;
  Handle<Text> txtRemaining;

  std::optional<Reward> reward_;
  int extraShares_ = 1;
  /// Videos offered since the last triple.
  int BuyBrellDialogCounter = 0;
  StoredInt doublesToday_{"remaining.x2"};
};

/// Thanks the player for a gem purchase. No dialog number leads to it.
class BuyDiamondDialog : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Handler("OnOK", CloseWithClick);
  }
};

}  // namespace

INK_COMPONENT(BuyBrellDialog);
INK_COMPONENT(BuyDiamondDialog);

}  // namespace ink
