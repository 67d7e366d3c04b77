/*
 * Holds the single-purpose sale posters. Setup typically counts the showing and fills in the
 * poster, Update redraws the clock where there is one, and Take records the purchase and passes on
 * to a grant, an unlock popup or the shop. The posters do not depend on one another; they share
 * only the allowances and the Unlock helper. Whether a sale is running is not decided here: the
 * schedules of CurrentUser are only read for their text.
 */
#include <fmt/core.h>

#include "core/config/ConfigDataManager.h"
#include "core/time/CurrentUser.h"
#include "economy/offers/OfferDialog.h"
#include "economy/offers/OfferHero.h"
#include "economy/offers/OfferParams.h"
#include "economy/offers/OncePacks.h"
#include "gui/Prompts.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/PopupUnlockParams.h"
#include "platform/base/Log.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Prefs.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/widgets/Portraits.h"

namespace ink {
namespace {

using Pack = BuyPackDialogParams;
using enum MenuSoundIndex;

constexpr int kShowingsPerDay = 3;
constexpr int kSaleAllowance = 50;
// An allowance of 50 at 10 a showing reaches 0 after five showings.
constexpr int kSaleShowingCost = 10;

void Unlock(int hero) { DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{hero}); }

/// Sells the gem pack.
class PopupPackMoney : public OfferDialog {
 public:
  // The template's handler keeps this name although the button sells the gem pack; the string must
  // match the template.
  PopupPackMoney() : OfferDialog({.buyHandler = "OnBuyPackRemoveAds", .backSound = CLICK}) {}

  void Setup(const DialogParams&) override {
    CountShowing("counter.money", kShowingsPerDay);
    ShowContents(pack_.listData);
  }

 private:
  void Take() override {
    OncePacks::MarkGemPackTaken();
    CloseAndGrant(pack_);
  }

  // Built once for each dialog, so the row in Setup and the grant in Take use the same pack.
  const Pack pack_ = Pack::OnGetPackGem("PopupPackMoney");
};

/// Sells the pack of one chapter, before that chapter's scenery.
class PopupPackChap1 : public OfferDialog {
 public:
  PopupPackChap1() : OfferDialog({}) {}

  void Load(TemplateReader& reader) override {
    OfferDialog::Load(reader);
    reader.Bind("txtTitle", txtTitle);
    reader.Bind("scene", scene_);
    reader.Bind("btnBuy/label", price_);
  }

  void Setup(const DialogParams& params) override {
    // Comes first, because CounterKey and Contents below both read `chapter`.
    chapter = params.OrDefault<PopupPackChapterParams>().chapter;
    CountShowing(CounterKey(), kShowingsPerDay);
    // Chapters count from 0 but are titled from 1, so chapter 0 reads as number 1, while its
    // counter key remains "counter.chapter.0".
    txtTitle->SetKey("Pack.Chapter", chapter + 1);
    scene_->SetSprite(OncePacks::ChapterPackScene(chapter));
    price_->SetKey(OncePacks::ChapterPackPrice(chapter));
    ShowContents(Contents().listData);
  }

 private:
  std::string CounterKey() const { return fmt::format("counter.chapter.{}", chapter); }
  Pack Contents() const { return Pack::OnGetPackKey("PopupPackChap1", chapter); }

  void Take() override {
    // Drops what is left of the showings, for instance from 2 to 0, under the same key that Setup
    // counts down.
    Prefs::SetInt(CounterKey(), 0);
    OncePacks::MarkChapterPackTaken(chapter);
    CloseAndGrant(Contents());
  }

  Handle<Text> txtTitle;
  Handle<Image> scene_;
  Handle<Text> price_;
  int chapter = 0;
};

/// Sells tickets for the casino's wheel.
class PopupTicketSpin : public OfferDialog {
 public:
  PopupTicketSpin() : OfferDialog({.buySound = CLICK}) {}

  void Setup(const DialogParams&) override { ShowContents({kTickets}); }

  void WalkIn() override {
    OfferDialog::WalkIn();
    Log::Info("WalkIn");
  }

 private:
  static constexpr PackData kTickets{PackData::Kind::TICKET_SPIN, 5};

  void Take() override {
    Close();
    // The tickets are granted directly as an item, so the pack dialog that CloseAndGrant would
    // open is not used.
    kTickets.AsItem()->ShowGrant("PopupTicketSpin", false);
  }
};

/// Sells the hero that it is opened with.
class PopupCardHeroSale : public OfferDialog {
 public:
  PopupCardHeroSale() : OfferDialog({.backSound = CLICK}) {}

  void Load(TemplateReader& reader) override {
    OfferDialog::Load(reader);
    reader.Bind("hero", imgHero);
    reader.Bind("portrait", imgIconHero);
  }

  void Setup(const DialogParams& params) override {
    // Without parameters of this type, `id` keeps its value: 0 at first, or the hero of the last
    // opening.
    if (const auto* given = params.As<PopupCardHeroSaleParams>()) id = given->ID;
    imgHero->Show(id);
    ShowPortrait(*imgIconHero, ConfigDataManager::Hero(id).getSprite2(true));
  }

 private:
  void Take() override {
    Close();
    Unlock(id);
  }

  Handle<OfferHero> imgHero;
  Handle<Portrait> imgIconHero;
  int id = 0;
};

/// Sells the hero of the daily gift's seventh day, during the day after that gift was first seen.
class PopupHeroSale : public OfferDialog {
 public:
  PopupHeroSale() : OfferDialog({.backSound = CLICK}) {}

  // The first showing stores 40 of the 50. Take writes 0 to the same key, whatever is left.
  void Setup(const DialogParams&) override { CountShowing(kCounterKey, kSaleAllowance, kSaleShowingCost); }

 private:
  static constexpr int kHero = 3;
  static constexpr char kCounterKey[] = "counter.salehero.3";

  // Runs on every update and uses txtTimer unchecked, so this poster's template needs a clock
  // although the base binds it as optional.
  void Update() override {
    txtTimer->SetText(CurrentUser::main().saleHeroSchedule.GetTimerMinutesAndHourAndSecond());
  }

  void Take() override {
    Close();
    Prefs::SetInt(kCounterKey, 0);
    Unlock(kHero);
  }
};

/// Sells a hero while the pack sale runs.
class PopupSalePrandel : public OfferDialog {
 public:
  PopupSalePrandel() : OfferDialog({}) {}

 private:
  static constexpr int IDHero = 11;

  void Update() override {
    const TimerSchedule& sale = CurrentUser::main().prandelPackSchedule;
    // Once the countdown is over the text is left as it was last set.
    if (sale.IsCounDown()) txtTimer->SetKey("Offer.TimeLeft", sale.GetTimer());
  }

  void Take() override { Unlock(IDHero); }
};

/// Announces the double-gem sale, and leads to the shop's gems.
class PopupSuperOffer : public OfferDialog {
 public:
  PopupSuperOffer() : OfferDialog({.buyHandler = "OnGo", .buySound = CLICK, .backSound = CLICK}) {}

  void Setup(const DialogParams&) override {
    CountShowing("counter.supersale", kSaleAllowance, kSaleShowingCost);
  }

 private:
  void Update() override { txtTimer->SetText(CurrentUser::main().x2SuperSaleSchedule.GetTimer()); }

  // Nothing is granted or marked as taken here; the player buys in the shop, which opens at its
  // gems.
  void Take() override {
    Close();
    Prompts::OpenShop(PopupIapParams::TypePopup::GEMS);
  }
};

}  // namespace

INK_COMPONENT(PopupPackMoney);
INK_COMPONENT(PopupPackChap1);
INK_COMPONENT(PopupTicketSpin);
INK_COMPONENT(PopupCardHeroSale);
INK_COMPONENT(PopupHeroSale);
INK_COMPONENT(PopupSalePrandel);
INK_COMPONENT(PopupSuperOffer);

}  // namespace ink
