/*
 * Shows one hero with his figures and the player's progress towards his ticket price, and sells
 * him. Show fills the panel for a hero id, which the later methods rely on; a change of items
 * refreshes the ticket count, and an unlock hides the panel through CheckLarkow.
 */
#include "economy/casino/FeaturedHero.h"

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "core/save/DataManager.h"
#include "economy/casino/CasinoRules.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/PopupUnlockParams.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"
#include "progression/heroes/HeroFigures.h"
#include "progression/heroes/HeroUIManager.h"

namespace ink {
namespace {

constexpr int kTicketPrice = 10;

bool HasTickets() { return DataManager::I().ticket_spin() >= kTicketPrice; }

}  // namespace

INK_COMPONENT(FeaturedHero);

void FeaturedHero::Load(TemplateReader& reader) {
  reader.Bind("heroUI", heroUI);
  reader.Bind("imgRank", rank_);
  reader.Bind("txtNameHero", txtNameHero);
  reader.Bind("hp/value", txtHP);
  reader.Bind("attack/value", txtDmg);
  reader.Bind("critValue/value", txtSpeed);
  reader.Bind("critRate/value", txtKI);
  reader.Bind("txtValueTicketCurrent", txtValueTicketCurrent);
  reader.Bind("tickets", tickets_);
  reader.Bind("objGetLarkow", objGetLarkow);
  reader.Bind("objBtnGetLarkow", objBtnGetLarkow);
  reader.Handler("UnlockLarkow", &FeaturedHero::UnlockLarkow);
}

void FeaturedHero::OnCreate() {
  // A hidden panel skips the refresh, which loses nothing because Show reads the tickets again.
  DataManager::I().OnItemChange.Subscribe(this, [this] {
    if (IsRunning()) OnChangeMoney();
  });
}

void FeaturedHero::Show(int hero) {
  ID_Hero = hero;
  const HeroDataRecord& row = ConfigDataManager::Hero(hero);
  const HeroFigures figures = HeroFigures::Now(row);
  // An earlier hero may have left the panel hidden, so it is switched on before it is filled.
  SetActive(true);
  heroUI->OnShowRankMax(hero);
  rank_->SetSprite(RankArt::spriteRanks(row.getRank()));
  txtNameHero->SetText(row.name);
  txtHP->SetText(std::to_string(figures.hp));
  txtDmg->SetNumber(figures.attack);
  txtSpeed->SetText(FormatText("{0}%", figures.crit.critValue));
  txtKI->SetText(FormatText("{0}%", figures.crit.critRate));
  OnChangeMoney();
  // Comes last, since it may undo the SetActive above when this hero is already unlocked.
  CheckLarkow();
}

void FeaturedHero::OnChangeMoney() const {
  const int held = DataManager::I().ticket_spin();
  txtValueTicketCurrent->SetKey("Casino.ToGet", held);
  tickets_->SetProgress(held, kTicketPrice);
  // Exactly one of the two nodes is visible: with 9 tickets the hint, with 10 the button.
  objGetLarkow->SetActive(!HasTickets());
  objBtnGetLarkow->SetActive(HasTickets());
}

void FeaturedHero::CheckLarkow() const {
  // Can hide the panel but not bring it back; that takes another call to Show.
  if (ConfigDataManager::Hero(ID_Hero).getUnlocked()) SetActive(false);
}

void FeaturedHero::UnlockLarkow() {
  // Checked again at the press, so that tickets spent since the last refresh cannot lead to an
  // unpaid unlock.
  if (!HasTickets()) return;
  DataManager::I().SpendTicketSpin(kTicketPrice, CasinoRules::kLocation);
  ConfigDataManager::Hero(ID_Hero).setUnlocked();
  DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{.ID = ID_Hero});
  // The panel stays until the unlock dialog closes. It may be gone by then, hence a handle that
  // can be tested in place of a bare pointer.
  DialogManager::AddOnCloseCallback([self = Handle(this)] {
    if (self) self->CheckLarkow();
  });
}

}  // namespace ink
