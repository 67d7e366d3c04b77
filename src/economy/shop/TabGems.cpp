/*
 * Shows the gem packs, each on its usual or its doubled terms, next to a video offer and the
 * sale's countdown. Load reads both sets of terms, and a stored flag for each pack decides between
 * them whenever TermsOf is asked. GemPack grants by those terms, clears the flag and redraws the
 * tiles. The sale schedule is separate from the flags: ShowSale uses it only for the two figures
 * and the timer text.
 */
#include <fmt/core.h>

#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "economy/shop/FreeVideoOffer.h"
#include "gui/Sounds.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace ink {
namespace {

constexpr int kVideoGems = 50;
// The schedule is fetched through a function, so it belongs to the user who is current at the time
// of the call.
constexpr FreeVideoOffer::Rules kFreeGems{"remaining.gempack", "IAPGem", "IAPGemX2", []() -> TimerSchedule& {
                                            return CurrentUser::main().freeGemVideoSchedule;
                                          }};

/// Whether a pack's double offer is on. Start-up sets it, and taking the pack ends it.
StoredFlag DoubleOffer(int pack) { return StoredFlag(fmt::format("packgemx2{}", pack)); }

/// Offers five packs of gems, and gems for a video. A pack shows a base amount and a bonus, and grants both.
class TabGems : public Component {
 public:
  void Load(TemplateReader& reader) override {
    for (const Element* source : reader.Children("pack")) {
      // Read before the pack is added, so tiles count from "gemPack0" and match the index that
      // TermsOf and DoubleOffer take.
      const std::string tile = fmt::format("gemPack{}", packs_.size());
      Pack& pack = packs_.emplace_back();
      pack.usual = ReadTerms(*source, "");
      // Both sets are kept, because the flag can change after loading and the tile must then
      // switch without the template.
      pack.doubled = ReadTerms(*source, "X2");
      reader.Bind(tile, pack.imgButton);
      reader.Bind(tile + "/amount/value", pack.txtValue);
      reader.Bind(tile + "/txtValueBonus", pack.txtValueBonus);
      reader.Bind(tile + "/objSale", pack.objSale);
      reader.Bind(tile + "/txtSaleInfor", pack.txtSaleInfor);
    }
    reader.Bind("freeVideo", freeVideo_);
    reader.Bind("objgirl_default", objgirl_default);
    reader.Bind("objgirl_x2", objgirl_x2);
    reader.Bind("txtTimerX2", txtTimerX2);
    reader.Handler("GemPack", &TabGems::GemPack);
    reader.Handler("OnFreeGemVideo", [this] {
      PlaySound(MenuSoundIndex::CHOOSE);
      freeVideo_->Watch();
    });
  }

 private:
  struct Terms {
    /// The bonus included.
    int gems = 0;
    int bonus = 0;
    std::string sale;
  };

  struct Pack {
    Terms usual;
    Terms doubled;
    Handle<Image> imgButton;
    Handle<Text> txtValue;
    Handle<Text> txtValueBonus;
    Handle<Node> objSale;
    Handle<Text> txtSaleInfor;
  };

  // The suffix is put behind each attribute name: "X2" reads "gemsX2", "bonusX2" and "saleX2". The
  // gems must be given for both sets, while a missing bonus is 0 and a missing sale text is empty,
  // which hides the badge.
  static Terms ReadTerms(const Element& pack, const std::string& suffix) {
    return {pack.Require<int>("gems" + suffix), pack.Get("bonus" + suffix, 0),
            pack.Get<std::string>("sale" + suffix, "")};
  }

  // The flag is read afresh at each call, so the answer can differ before and after a pack is
  // taken.
  const Terms& TermsOf(int pack) const {
    return DoubleOffer(pack) ? packs_.at(pack).doubled : packs_.at(pack).usual;
  }

  void OnEnable() override {
    freeVideo_->Offer(kFreeGems, {TypeItem::GEM, kVideoGems});
    OnRefeshUI();
    ShowSale();
  }

  // Looked at on each update, so the figures change over when the sale runs out under an open
  // panel.
  void Update() override { ShowSale(); }

  void ShowSale() const {
    const TimerSchedule& sale = CurrentUser::main().x2SuperSaleSchedule;
    objgirl_default->SetActive(!sale.IsCounDown());
    objgirl_x2->SetActive(sale.IsCounDown());
    // Left alone outside the sale, when there is no time to show.
    if (sale.IsCounDown()) txtTimerX2->SetText(sale.GetTimer());
  }

  void OnRefeshUI() const {
    for (int i = 0; i < std::ssize(packs_); ++i) {
      const Pack& pack = packs_[i];
      const Terms& terms = TermsOf(i);
      pack.imgButton->SetSprite(DoubleOffer(i) ? "shop/tile_gold" : "shop/tile_blue");
      // The total includes the bonus, so it is taken off for display. Terms of 1200 gems with a
      // bonus of 200 show 1000 and "+200", and GemPack grants 1200.
      pack.txtValue->SetNumber(terms.gems - terms.bonus);
      pack.txtValueBonus->SetText(fmt::format("+{}", terms.bonus));
      // Without a bonus the text would read "+0", so it is hidden.
      pack.txtValueBonus->SetActive(terms.bonus > 0);
      pack.txtSaleInfor->SetText(terms.sale);
      pack.objSale->SetActive(!terms.sale.empty());
    }
  }

  void GemPack(int idpack) {
    PlaySound(MenuSoundIndex::CHOOSE);
    Item{TypeItem::GEM, TermsOf(idpack).gems}.ShowGrant("TabGems", false);
    // Must follow the grant, because TermsOf reads this flag: cleared earlier, a doubled pack
    // would pay out its usual amount. The redraw below then shows the usual terms.
    DoubleOffer(idpack) = false;
    OnRefeshUI();
  }

  std::vector<Pack> packs_;
  Handle<FreeVideoOffer> freeVideo_;
  Handle<Node> objgirl_default;
  Handle<Node> objgirl_x2;
  Handle<Text> txtTimerX2;
};

}  // namespace

INK_COMPONENT(TabGems);

}  // namespace ink
