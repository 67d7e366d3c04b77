/*
 * Sells hero bundles through posters whose look and pack both follow from which heroes are already
 * unlocked. WalkIn draws the poster from that state. Take reads it once, saves the unlocks and the
 * count, then starts HandOver, which shows the popups in turn and ends with the pack's dialog or a
 * redraw. Subclasses choose the pack and the count through PackFor and Counted. While handing_ is
 * pending, neither a redraw nor a second taking begins.
 */
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "economy/offers/OfferDialog.h"
#include "economy/offers/OfferHero.h"
#include "gui/Owed.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/PopupUnlockParams.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

using Pack = BuyPackDialogParams;
using Ids = Pack::Ids;

/// Sells a fixed set of heroes. Those that the player lacks are unlocked and presented one at a time; a pack
/// that depends on the ones already owned follows.
class HeroCombo : public OfferDialog {
 public:
  void Load(TemplateReader& reader) override {
    OfferDialog::Load(reader);
    reader.BindAll("hero", heroes_);
    reader.Bind("heroSlots", heroSlots_);
    // WalkIn indexes heroes_ by position in idItem, so a template with too few figures would be
    // read past its end.
    if (heroes_.size() != idItem.size()) reader.Fail("needs one figure for each of its heroes");
  }

  void WalkIn() override {
    OfferDialog::WalkIn();
    // The heroes are unlocked before their popups show, so a redraw during the hand-over would
    // picture a player who owns them all.
    if (IsPending(handing_)) return;
    for (size_t i = 0; i < idItem.size(); ++i) {
      heroes_[i]->Show(idItem[i]);
      heroSlots_->Child(static_cast<int>(i)).SetActive(!IsOwned(idItem[i]));
    }
    heroSlots_->SetActive(Owned().size() < idItem.size());
    ShowContents(PackFor(Owned()).listData);
  }

 protected:
  HeroCombo(std::string name, Ids heroes)
      : OfferDialog({}), name_(std::move(name)), idItem(std::move(heroes)) {}

  virtual Pack PackFor(const Ids& owned) const { return Pack::OnFragment(name_, owned); }
  /// The stored count after a taking.
  virtual int Counted(int takings, const Ids& owned) const = 0;
  virtual void OnPackShown() {}

  /// The stored key, and the location of its grants.
  const std::string name_;

 private:
  static bool IsOwned(int hero) { return ConfigDataManager::Hero(hero).getUnlocked(); }

  Ids Owned() const {
    Ids owned;
    std::ranges::copy_if(idItem, std::back_inserter(owned), IsOwned);
    return owned;
  }

  void Take() override {
    if (IsPending(handing_)) return;
    // Read before the unlocking below, since PackFor and Counted depend on what was owned at the
    // moment of buying. For heroes {3, 4} with 3 owned, `owned` is {3} and `locked` is {4}.
    const Ids owned = Owned();
    Ids locked = idItem;
    std::erase_if(locked, IsOwned);
    // All are unlocked before the first is presented, so that quitting in between loses none.
    for (const int hero : locked) ConfigDataManager::Hero(hero).setUnlocked();
    StoredInt takings(name_, 0, Flush::Now);
    // Infinity's count goes from 0 to 1 and then stays equal, so its later takings store nothing.
    if (const int counted = Counted(takings, owned); counted != takings) takings = counted;

    const Pack pack = PackFor(owned);
    // Holds the grant while the hero popups are up. HandOver redeems it just before the pack's own
    // dialog, and OnDisable settles it in case this dialog is disabled sooner.
    pack_ = Owed([pack] { pack.Grant(); });
    handing_ = StartRoutine(HandOver(locked, pack));
  }

  // Takes its parameters by value because the coroutine outlives the call in Take, whose locals
  // are gone when it resumes.
  Routine HandOver(Ids locked, Pack pack) {
    for (const int hero : locked) {
      DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{hero});
      co_await Until([this] { return DialogManager::CurrentDialog() == this; });
    }
    pack_.Redeem();
    // Cleared before WalkIn, which returns early while a hand-over is pending.
    handing_ = TaskId::None;
    if (pack.listData.empty()) co_return WalkIn();
    DialogManager::Show(DialogIndex::PopupBuyPacks, pack);
    OnPackShown();
  }

  void OnDisable() override {
    pack_.Settle();
    OfferDialog::OnDisable();
  }

  const Ids idItem;
  std::vector<Handle<OfferHero>> heroes_;
  Handle<Node> heroSlots_;
  TaskId handing_ = TaskId::None;
  Owed pack_;
};

/// One hero with gems. Only a taking that paid fragments is counted, and the dialog closes after its pack.
class SingleHeroCombo : public HeroCombo {
 protected:
  using PackBuilder = Pack (*)(std::string location);

  SingleHeroCombo(std::string name, int hero, int gems, PackBuilder ownedPack)
      : HeroCombo(std::move(name), {hero}), gems_(gems), ownedPack_(ownedPack) {}

 private:
  Pack PackFor(const Ids& owned) const override {
    // With hero 9 still locked, Pelgrin's poster gives 2000 gems and leaves the count alone; with
    // it owned, ownedPack_ builds the pack and the count rises by 1.
    return owned.empty() ? Pack::OnGetValue(name_, gems_, 0) : ownedPack_(name_);
  }

  int Counted(int takings, const Ids& owned) const override { return owned.empty() ? takings : takings + 1; }

  void OnPackShown() override {
    // The callback may run after this dialog is gone, so it holds a handle and tests it.
    DialogManager::AddOnCloseCallback([self = Handle(this)] {
      if (self) self->OnBack();
    });
  }

  int gems_;
  PackBuilder ownedPack_;
};

struct PopupComboPelgrin : SingleHeroCombo {
  PopupComboPelgrin() : SingleHeroCombo("PopupComboPelgrin", 9, 2000, Pack::OnPackPelgrinFragment) {}
};

struct PopupComboDrusk : SingleHeroCombo {
  PopupComboDrusk() : SingleHeroCombo("PopupComboDrusk", 14, 3000, Pack::OnPackDruskFragment) {}
};

struct PopupComboInfinity : HeroCombo {
  PopupComboInfinity() : HeroCombo("PopupComboInfinity", {2, 3, 12}) {}
  int Counted(int, const Ids&) const override { return 1; }
};

struct PopupComboLegend : HeroCombo {
  PopupComboLegend() : HeroCombo("PopupComboLegend", {3, 4}) {}
  int Counted(int takings, const Ids&) const override { return takings + 1; }
};

}  // namespace

INK_COMPONENT(PopupComboPelgrin);
INK_COMPONENT(PopupComboDrusk);
INK_COMPONENT(PopupComboInfinity);
INK_COMPONENT(PopupComboLegend);

}  // namespace ink
