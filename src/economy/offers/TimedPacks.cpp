/*
 * Shows notices of packs whose contents come from the template and whose buttons grant nothing.
 * TimedPackNotice adds a time limit counted from the saved starterPackTime: WalkIn closes the
 * notice if the time is already up, and otherwise starts a countdown that calls OnRunOut at its
 * end. The concrete dialogs differ in their limit, their label and what they do on running out.
 */
#include "core/save/DataManager.h"
#include "core/save/DateTimeHelper.h"
#include "core/time/TimeText.h"
#include "economy/offers/OfferDialog.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

constexpr int kSecondsPerDay = 86400;

/// Announces the pack that its `<entry>` elements list. Both of its buttons only close it.
class PackNotice : public OfferDialog {
 public:
  PackNotice() : OfferDialog({"OnBuyIAPPack", MenuSoundIndex::CLICK, MenuSoundIndex::CLICK}) {}

  void Load(TemplateReader& reader) override {
    OfferDialog::Load(reader);
    // `item` and `value` are required for each entry, while `id` falls back to 0.
    for (const Element* entry : reader.Children("entry"))
      entries_.push_back(
          {entry->Require<PackData::Kind>("item"), entry->Require<int>("value"), entry->Get("id", 0)});
    reader.Handler("OnOK", [this] { OnBack(); });
  }

  void Setup(const DialogParams&) override { ShowContents(entries_); }

 private:
  void Take() override { Close(); }

  std::vector<PackData> entries_;
};

/// A pack that is announced only for so long after the player's first start, with a countdown.
class TimedPackNotice : public PackNotice {
 public:
  void Load(TemplateReader& reader) override {
    PackNotice::Load(reader);
    reader.Bind("clock", LBL_LIMIT);
  }

  void WalkIn() override {
    PackNotice::WalkIn();
    // Ends a countdown left from an earlier walk-in, so that two never write the clock at once.
    StopAllRoutines();
    const bool isOnOffer = SecondsLeft() > 0;
    LBL_LIMIT->SetActive(isOnOffer);
    if (!isOnOffer) return Close();
    StartRoutine(CRLimitCountdown());
  }

 protected:
  TimedPackNotice(int limit, const char* labelKey) : limit_(limit), labelKey_(labelKey) {}

  virtual void OnRunOut() = 0;

  Handle<Node> LBL_LIMIT;

 private:
  // With a limit of 86400 and 3600.7 seconds elapsed, the fraction is cut off and 82800 are left.
  // The result goes negative once the limit has passed.
  std::int64_t SecondsLeft() const {
    const TimeSpan elapsed = DateTimeHelper::GetTimeNow() - DataManager::I().saveData.starterPackTime;
    return limit_ - static_cast<std::int64_t>(elapsed.TotalSeconds());
  }

  // Works out the time afresh on each pass, so a late resume does not make the clock drift. The
  // loop also runs at 0 and ends on the first negative value, which is clamped so that the clock
  // shows zero and not -1.
  Routine CRLimitCountdown() {
    std::int64_t left = 0;
    do {
      left = SecondsLeft();
      const auto shown = TimeSpan::FromSeconds(std::max<std::int64_t>(left, 0));
      txtTimer->SetKey(labelKey_, TimeText::WholeHoursClock(shown));
      co_await UnscaledSeconds(1);
    } while (left >= 0);
    OnRunOut();
  }

  int limit_;
  const char* labelKey_;
};

struct BuyStarterPackDialog : TimedPackNotice {
  BuyStarterPackDialog() : TimedPackNotice(kSecondsPerDay, "Offer.LimitTimes") {}
  void OnRunOut() override { Close(); }
};

struct BuyPoorComboPack1Dialog : TimedPackNotice {
  BuyPoorComboPack1Dialog() : TimedPackNotice(2 * kSecondsPerDay, "Offer.LimitTime") {}
  // Running out while open hides only the clock and leaves the notice up; a later walk-in closes
  // it.
  void OnRunOut() override { LBL_LIMIT->SetActive(false); }
};

// These behave alike; each needs its own type to be registered as a component, and its template
// supplies the entries.
struct BuyPoorComboPack2Dialog : PackNotice {};
struct BuyComboPack1Dialog : PackNotice {};
struct BuyComboPack2Dialog : PackNotice {};
struct BuyFighterPackDialog : PackNotice {};
struct NoelPackDialog : PackNotice {};

}  // namespace

INK_COMPONENT(BuyStarterPackDialog);
INK_COMPONENT(BuyPoorComboPack1Dialog);
INK_COMPONENT(BuyPoorComboPack2Dialog);
INK_COMPONENT(BuyComboPack1Dialog);
INK_COMPONENT(BuyComboPack2Dialog);
INK_COMPONENT(BuyFighterPackDialog);
INK_COMPONENT(NoelPackDialog);

}  // namespace ink
