/*
 * Runs a carousel in which one page at a time is active. PopupCombo keeps listIDPack, the page
 * numbers on show, and moves through it by position; each PopupPackCombo works out its own pack
 * and sells it. The two share only the stored "combo.pack" flags: a page sets its flag on buying,
 * and Setup reads the starter's flag when it rebuilds the list.
 */
#include <fmt/core.h>

#include <numeric>

#include "core/save/DataManager.h"
#include "economy/grants/PackList.h"
#include "economy/offers/OfferParams.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/base/Random.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Device.h"

namespace ink {
namespace {

using Pack = BuyPackDialogParams;

constexpr char kLocation[] = "PackCombo";
constexpr int kStarterPage = 5;
constexpr int kTicketPage = 6;
constexpr int kFragments = 10;
constexpr int kLastNewcomerDay = 2;
constexpr int kShowingsPerDay = 30;
constexpr Vec2 kTabletPrev{-436, -22};
constexpr Vec2 kTabletNext{441, -22};

StoredFlag Taken(int page) { return StoredFlag(fmt::format("combo.pack{}", page)); }

/// One page of the carousel. It holds stones (`id_scroll` and `value_scroll`), or fragments of the heroes
/// `idItem` with `gem` gems, unless it is the starter page or the page of spin tickets.
class PopupPackCombo : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.Require("page", id);
    reader.Read("idItem", idItem);
    reader.Read("gem", gem);
    reader.Read("id_scroll", id_scroll);
    reader.Read("value_scroll", value_scroll);
    reader.Read("isStarterPack", isStarterPack);
    // The two lists are read in parallel, one amount for each stone.
    if (id_scroll.size() != value_scroll.size()) reader.Fail("needs an amount for each tier of stone");
    // Builds the pack once as a trial, which works only after the fields above have been read.
    if (Contents().listData.empty()) reader.Fail("holds nothing");
    reader.Bind("contents", contents_);
    reader.Handler("OnBuy", &PopupPackCombo::OnBuy);
  }

  bool isStarterPack = false;

 private:
  void OnEnable() override { contents_->Show(Contents().listData); }

  // The first match wins: the starter flag, then the ticket page's number, then stones, and
  // fragments last. A page with both stones and `gem` set therefore gives stones only. OnEnable
  // and OnBuy both call this, so the row shown and the pack sold are built alike.
  Pack Contents() const {
    if (isStarterPack) return Pack::OnGetStarterPack(kLocation);
    if (id == kTicketPage) return Pack::OnGetPack10(kLocation);
    if (!id_scroll.empty()) return Pack::OnGetValueScroll(kLocation, id_scroll, value_scroll);
    return gem > 0 ? Pack::OnBuyFragmentAndGem(kLocation, idItem, gem, kFragments)
                   : Pack::OnBuyFragment(kLocation, idItem, kFragments);
  }

  void OnBuy() {
    PlaySound(MenuSoundIndex::CHOOSE);
    Taken(id) = true;
    // listIDPack is rebuilt only in Setup, so an open carousel would go on offering the starter
    // page.
    if (isStarterPack) DialogManager::Hide();
    DialogManager::Show(DialogIndex::PopupBuyPacks, Contents());
  }

  int id = 0;
  std::vector<int> idItem;
  int gem = 0;
  std::vector<int> id_scroll;
  std::vector<int> value_scroll;
  Handle<PackList> contents_;
};

/// The carousel of combo packs. Its last page is held in reserve, and the starter page leaves it once taken.
class PopupCombo : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.BindAll("page", popups);
    reader.BindAll("pip", pips_);
    reader.Bind("objNext", objNext);
    reader.Bind("objPrev", objPrev);
    // The ticket page must exist, which takes at least 7 pages. Setup lists all pages but the
    // last, and each of those has a pip: 8 pages need 7 pips.
    if (popups.size() <= kTicketPage || pips_.size() + 1 != popups.size())
      reader.Fail("needs its starter page, and a pip for every page but the last");
    reader.Handler("OnNext", [this] { Turn(1); });
    reader.Handler("OnPrev", [this] { Turn(-1); });
  }

  void Setup(const DialogParams& params) override {
    listIDPack.resize(popups.size() - 1);
    std::iota(listIDPack.begin(), listIDPack.end(), 0);
    // With 8 pages the list is 0 to 6; once the starter pack is taken it is 0, 1, 2, 3, 4, 6, and
    // from there on position and page number differ.
    if (Taken(kStarterPage)) std::erase(listIDPack, kStarterPage);

    const int idPack = params.OrDefault<PopupComboParams>().id;
    ShowPosition(idPack >= 0 ? idPack : DrawPosition());
    StoredInt("counter.combopack", kShowingsPerDay) -= 1;
    if (!Device::IsTablet()) return;
    objPrev->SetPosition(kTabletPrev);
    objNext->SetPosition(kTabletNext);
  }

 private:
  /// Any page, but a newcomer meets the starter pack every other time.
  int DrawPosition() const {
    const bool isNewcomer = DataManager::I().saveData.playedDay <= kLastNewcomerDay && !Taken(kStarterPage);
    // A page number can serve as a position here, because nothing has been erased from the list
    // while the starter pack is untaken. When this test fails, the draw below may still land on
    // the starter page.
    if (isNewcomer && Random::Value() > 0.5f) return kStarterPage;
    return Random::Range(0, static_cast<int>(listIDPack.size()));
  }

  void Turn(int step) {
    PlaySound(MenuSoundIndex::CLICK);
    ShowPosition(idFlag + step);
  }

  // Shows the page at a position, clamped to the ends of the list. With the starter page erased
  // from 8 pages, position 5 shows page 6, pips 0 to 5 are visible with the last one lit, pip 6 is
  // hidden, and so is the next arrow.
  void ShowPosition(int position) {
    const int last = static_cast<int>(listIDPack.size()) - 1;
    idFlag = std::clamp(position, 0, last);
    for (int page = 0; page < std::ssize(popups); ++page) popups[page]->SetActive(page == listIDPack[idFlag]);
    for (int pip = 0; pip < std::ssize(pips_); ++pip) {
      pips_[pip]->SetActive(pip <= last);
      pips_[pip]->Child(0).SetActive(pip == idFlag);
    }
    objNext->SetActive(idFlag < last);
    objPrev->SetActive(idFlag > 0);
  }

  std::vector<Handle<PopupPackCombo>> popups;
  std::vector<int> listIDPack;
  /// The position of the shown page in `listIDPack`.
  int idFlag = 0;
  Handle<Node> objNext;
  Handle<Node> objPrev;
  std::vector<Handle<Node>> pips_;
};

}  // namespace

INK_COMPONENT(PopupPackCombo);
INK_COMPONENT(PopupCombo);

}  // namespace ink
