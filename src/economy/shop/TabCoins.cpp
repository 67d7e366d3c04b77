/*
 * Sells coins for gems, a video or a spin ticket. Load reads the packs from the template, and
 * OnEnable writes the amounts for the current chapter. The amounts on show and those granted both
 * come from CoinsForChapter, so they agree as long as the chapter stays the same. The paid offers
 * check the balance first, then spend, then grant, while the video is left to FreeVideoOffer.
 */
#include <fmt/core.h>

#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "economy/shop/FreeVideoOffer.h"
#include "economy/shop/PopupIAP.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

constexpr const char* kLocation = "TabCoins";
// A base amount, before the chapter is counted in. MapCurrent starts at 0 for the first chapter,
// so at 2 the factor is 3.
constexpr int kVideoCoins = 5000;
/// The pack whose coins a spin ticket buys.
constexpr int kTicketPack = 4;
// The schedule is given as a function, so the current user is looked up when it is called and not
// when this constant is built.
constexpr FreeVideoOffer::Rules kFreeCoins{
    "remaining.coinpack", "IAPCoin", "IAPCoinX2",
    []() -> TimerSchedule& { return CurrentUser::main().freeCoinVideoSchedule; }};

/// Coins are worth less with every chapter, so every offer grows with it.
Item CoinsForChapter(int base) { return Item{TypeItem::COIN, base}.Times(DataManager::I().MapCurrent + 1); }

/// Sells coins for gems, for a video and for a spin ticket.
class TabCoins : public Component {
 public:
  void Load(TemplateReader& reader) override {
    for (const Element* source : reader.Children("pack")) {
      // The size is read before the pack is added, so the first tile is "coinPack0" and a tile's
      // number equals its index in packs_.
      const std::string tile = fmt::format("coinPack{}", packs_.size());
      // This reference holds only for the current round, as the next emplace_back may move the
      // packs.
      Pack& pack = packs_.emplace_back(Pack{source->Require<int>("coins"), source->Require<int>("costGem")});
      reader.Bind(tile + "/amount/value", pack.txtCoins);
      Handle<Text> price;
      reader.Bind(tile + "/btnBuy/label", price);
      price->SetNumber(pack.costGem);
    }
    // kTicketPack is an index, so four packs fail and five pass. GetCoinPack can then rely on the
    // ticket's pack being there.
    if (std::ssize(packs_) <= kTicketPack) reader.Fail("needs at least five packs");
    reader.Bind("freeVideo", freeVideo_);
    reader.Bind("exchange/amount/value", txtExchange_);
    reader.Handler("OnBuyCoin", &TabCoins::OnBuyCoin);
    reader.Handler("OnFreeCoinVideo", &TabCoins::OnFreeCoinVideo);
    reader.Handler("ExchangeTicket", &TabCoins::ExchangeTicket);
  }

 private:
  struct Pack {
    int coins = 0;
    int costGem = 0;
    Handle<Text> txtCoins;
  };

  void OnEnable() override {
    // Worked out at each enabling, because the chapter may have moved on since the panel was last
    // open.
    freeVideo_->Offer(kFreeCoins, CoinsForChapter(kVideoCoins));
    for (const Pack& pack : packs_) pack.txtCoins->SetNumber(CoinsForChapter(pack.coins).value);
    txtExchange_->SetNumber(GetCoinPack(kTicketPack).value);
  }

  Item GetCoinPack(int id) const { return CoinsForChapter(packs_.at(id).coins); }

  void OnBuyCoin(int idPack) {
    // Only the coins grow with the chapter; the price in gems stays as the template gives it.
    const int price = packs_.at(idPack).costGem;
    if (DataManager::I().diamond() < price) {
      PlaySound(MenuSoundIndex::CLICK);
      // The callback may run after the shop has gone, so it holds a handle and tests it before
      // use.
      return Prompts::NotEnough("Heroes.Gem", [shop = Handle<PopupIAP>(PopupIAP::Of(*this))] {
        if (shop) shop->GoToPanel(PopupIAP::TypePopup::GEMS);
      });
    }
    PlaySound(MenuSoundIndex::CHOOSE);
    DataManager::I().SpendDiamond(price, kLocation);
    GetCoinPack(idPack).ShowGrant(kLocation, false);
  }

  void OnFreeCoinVideo() {
    // A used-up offer ends without a sound. One that is cooling down still goes on to Watch, with
    // the plain click in place of the choosing sound.
    if (freeVideo_->IsUsedUp()) return;
    PlaySound(freeVideo_->IsCoolingDown() ? MenuSoundIndex::CLICK : MenuSoundIndex::CHOOSE);
    freeVideo_->Watch();
  }

  void ExchangeTicket() {
    // One ticket is the whole price, whatever the chapter makes the pack worth.
    if (DataManager::I().ticket_spin() < 1) {
      PlaySound(MenuSoundIndex::CLICK);
      return Prompts::NotEnough("Heroes.TicketSpin",
                                [] { DialogManager::Show(DialogIndex::PopupTicketSpin); });
    }
    PlaySound(MenuSoundIndex::CHOOSE);
    DataManager::I().SpendTicketSpin(1, kLocation);
    GetCoinPack(kTicketPack).ShowGrant(kLocation, false);
  }

  std::vector<Pack> packs_;
  Handle<FreeVideoOffer> freeVideo_;
  Handle<Text> txtExchange_;
};

}  // namespace

INK_COMPONENT(TabCoins);

}  // namespace ink
