/*
 * Runs the hero screen around a row of cards, where the card in the middle is the selected hero.
 * Setup picks the team slot and the starting hero, WalkedIn fills the screen and begins listening,
 * and WalkedOut stops listening. Moving the row or changing an item leads to ShowSelected, which
 * redraws the details and ends in CheckButtonSelect. The button handlers act on Selected() and on
 * _currentP, the team slot being filled, and call CheckButtonSelect again after changing either
 * the team or the slot.
 */
#include "progression/heroes/ShopView.h"

#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/heroes/TeamSlots.h"
#include "core/match/SceneIndex.h"
#include "core/save/DataManager.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/covers/Cover.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/views/ViewManager.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/base/Log.h"
#include "platform/effects/Animator.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Device.h"
#include "platform/system/Prefs.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/SnapScroll.h"
#include "progression/heroes/HeroButtons.h"
#include "progression/heroes/HeroDialogParams.h"
#include "progression/heroes/HeroFx.h"
#include "progression/heroes/HeroUIManager.h"
#include "progression/heroes/InforHero.h"
#include "progression/heroes/SelectHeroShop.h"
#include "progression/heroes/ShopItem.h"
#include "progression/heroes/Team.h"
#include "progression/heroes/UnlockStats.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace ink {
namespace {

constexpr std::string_view kGuidanceKey = "ShopView";
constexpr int kGuidedHero = 0;
constexpr int kTrialOpponent = 20;

}  // namespace

INK_COMPONENT(ShopView);

void ShopView::Load(TemplateReader& reader) {
  View::Load(reader);
  reader.Require("card", cardTemplate_);
  reader.Bind("magnetic", magnetic);
  reader.BindAll("teamSlot", selectHeroShops);
  reader.Bind("btnSelect", btnSelect);
  reader.Bind("btnSelect/label", txtBtnSelect);
  reader.Bind("btnTrial", btnTrial);
  reader.Bind("heroUI", heroUI);
  reader.Bind("arrival", arrival_);
  reader.Bind("fxUpgrade", fxUpgrade);
  reader.Bind("inforHero", inforHero);
  reader.Bind("stats", stats);
  reader.Bind("buttons", buttons_);
  reader.Bind("objBlackPanel", objBlackPanel);
  reader.Handler("OnButtonSelectHero", &ShopView::OnButtonSelectHero);
  reader.Handler("OnButtonSelect", &ShopView::OnButtonSelect);
  reader.Handler("OnSelectSlot", &ShopView::OnSelectSlot);
  reader.Handler("OnSelectHero", &ShopView::OnSelectHero);
  reader.Handler("OnShowInfoRank", &ShopView::OnShowInfoRank);
  reader.Handler("OnIAP", &ShopView::OnIAP);
  reader.Handler("OnTrial", &ShopView::OnTrial);
  reader.Handler("UnlocFighter", &ShopView::UnlocFighter);
  reader.Handler("OnUpgradeHero", &ShopView::OnUpgradeHero);
  reader.Handler("OnRankup", &ShopView::OnRankup);
}

void ShopView::OnCreate() {
  Log::Info(".IsTablet() {}", Device::IsTablet() ? "True" : "False");
  fxUpgrade->onPeak.Subscribe(this, [this] { OnEventFxUpgrade(); });
  fxUpgrade->onEnd.Subscribe(this, [this] { objBlackPanel->SetActive(false); });
}

// Nothing stores the selection apart from the row itself, so the row must have its cards and a
// position before this is called.
const HeroDataRecord& ShopView::Selected() const { return ConfigDataManager::Hero(magnetic->CurrentIndex()); }

void ShopView::Setup(const ViewParams* viewParams) {
  View::Setup(viewParams);
  // The panel is otherwise taken away at the effect's end, so a view left in mid-effect would come
  // back covered.
  objBlackPanel->SetActive(false);
  // Null both when no parameters came and when they are of another type; the view then opens on
  // slot 1 and the hero found for it.
  const auto* asked = dynamic_cast<const ShopViewParams*>(viewParams);
  const bool isSlotAsked = asked && asked->slotId >= 0 && asked->slotId < std::ssize(selectHeroShops);
  // slotId counts the buttons from 0, while _currentP holds the slot number written on the button.
  // A slotId of 2 takes the third button's id, whatever number its template gives it.
  _currentP = isSlotAsked ? selectHeroShops[asked->slotId]->id : 1;
  InitShopItem(asked && asked->heroId >= 0 ? asked->heroId : Team::FindHeroId(_currentP));
}

void ShopView::InitShopItem(int heroId) {
  // Adds just the cards still lacking, so a second visit creates none. Card n stands for hero n,
  // which Refresh and CheckButtonSelect rely on when they index shopItems.
  while (std::ssize(shopItems) < ConfigDataManager::I().configHeroData.Count()) {
    shopItems.emplace_back(cardTemplate_->Instantiate(&magnetic->Content()).Get<ShopItem>());
  }
  magnetic->JumpTo(heroId);
}

void ShopView::WalkedIn() {
  View::WalkedIn();
  // Goes before Refresh and the subscriptions: its jump to another hero is then drawn once by
  // Refresh, without the sound and arrival effect of OnSelectItem. The guidance also has to be
  // scheduled before OnShow is called on it below.
  ArmGuidance();
  Refresh();
  magnetic->onSelectionChanged.Subscribe(this, [this](int) { OnSelectItem(); });
  DataManager::I().OnItemChange.Subscribe(this, [this] { Refresh(); });
  guidance->OnShow();
}

void ShopView::WalkedOut() {
  View::WalkedOut();
  // Pairs with the subscription in WalkedIn. Without it a hidden screen would go on redrawing and
  // playing sounds.
  magnetic->onSelectionChanged.Unsubscribe(this);
  DataManager::I().OnItemChange.Unsubscribe(this);
}

void ShopView::ArmGuidance() {
  // It teaches a level-up, so a hero at the last level has nothing to show.
  const bool canPay = DataManager::I().brell() >= ConfigDataManager::HeroPrices().GetCostUpgrade(kGuidedHero);
  // The lesson needs a hero that can be levelled, enough brell to pay for it, and a stored value
  // of 0, which means it hasn't been given yet.
  if (!canPay || !ConfigDataManager::Hero(kGuidedHero).isShowUpgrade() || Prefs::GetInt(kGuidanceKey) != 0)
    return;
  TutorialView1::Schedule(kGuidanceKey);
  _currentP = 1;
  magnetic->JumpTo(kGuidedHero);
}

void ShopView::Refresh() {
  // Redraws the whole row, since a changed item can alter the state of cards other than the
  // selected one.
  for (int hero = 0; hero < std::ssize(shopItems); ++hero) shopItems[hero]->OnShow(hero);
  ShowSelected();
}

// The details follow the row while it moves, so the buttons never act on another hero than the one shown.
void ShopView::OnSelectItem() {
  PlaySound(MenuSoundIndex::CHAR_SELECTED);
  ShowSelected();
  arrival_->Play("Arrive");
}

void ShopView::ShowSelected() {
  const HeroDataRecord& hero = Selected();
  buttons_->Show(hero);
  // A trial is offered for locked heroes only, and only while the remote setting allows it.
  btnTrial->SetActive(!hero.getUnlocked() && FirebaseAnalyticsManager::I().remote.IsShowButtonTry());
  inforHero->OnShowInfor(hero.id);
  heroUI->OnShow(hero.id);
  stats->OnShow(hero.id);
  CheckButtonSelect();
}

void ShopView::CheckButtonSelect() {
  const HeroDataRecord& hero = Selected();
  // An unlocked hero already in the current slot keeps the button visible but disabled, labelled
  // as selected. The same hero in another slot can still be chosen. A locked hero has no button at
  // all.
  const bool canSelect = hero.getUnlocked() && Team::HeroIn(_currentP) != hero.id;
  btnSelect->SetActive(hero.getUnlocked());
  btnSelect->SetInteractable(canSelect);
  txtBtnSelect->SetKey(canSelect ? "Hero.Select" : "Hero.Selected");
  for (const SelectHeroShop* slot : selectHeroShops) slot->Show(slot->id == _currentP);
  for (const ShopItem* card : shopItems) {
    // The hero's id serves as the index into the cards, so the order in which InitShopItem made
    // them must not change.
    card->SetSelected(card == shopItems[hero.id]);
    card->ShowTeamSlot();
  }
}

void ShopView::OnButtonSelectHero(int slot) {
  _currentP = slot;
  // A filled slot brings its own hero to the middle; an empty one brings whichever hero FindHeroId
  // gives for it.
  magnetic->ScrollTo(Team::HeroIn(slot) >= 0 ? Team::HeroIn(slot) : Team::FindHeroId(slot));
  // Needed even though scrolling redraws too: if the wanted hero is in the middle already, the
  // selection doesn't change and the slot marks would stay on the old slot.
  CheckButtonSelect();
}

void ShopView::OnButtonSelect() {
  Team::Put(_currentP, Selected().id);
  // Follows Put, so that the button, the slot faces and the card numbers show the new team.
  CheckButtonSelect();
  heroUI->ShowOff();
  Team::AnnouncePower();
}

void ShopView::OnSelectSlot(int id) {
  if (id < 0 || id >= Team::kSlotCount) return;
  // The handler's slots run from 0 and the team's from 1, so an id of 2 swaps slot 3. An id equal
  // to kSlotCount is already refused above.
  Team::Swap(id + 1, Selected().id);
  CheckButtonSelect();
}

void ShopView::OnSelectHero() {
  PlaySound(MenuSoundIndex::CHOOSE);
  // Sets the match's player directly, whatever slot _currentP points to.
  GameManager::I().player = Selected().id;
  CheckButtonSelect();
}

void ShopView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  // While the guidance has a further step, leaving leads on to the map choice for a versus match.
  // Otherwise it goes back to the previous view, with the menu given as the fallback.
  if (AdvanceGuidance()) {
    GameManager::I().gameMode = GameMode::VERSUS;
    ViewManager::SwitchBehindCover(ViewIndex::SelectMapView);
  } else {
    GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::SwitchPrevious(ViewIndex::MenuView); });
  }
}

void ShopView::OnShowInfoRank() {
  PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Show(DialogIndex::PopupInforRank, InforRankParams{Selected().id});
}

void ShopView::OnIAP() {
  PlaySound(MenuSoundIndex::CHOOSE);
  Prompts::OpenShop(PopupIapParams::TypePopup::PACKS);
}

void ShopView::OnTrial() {
  GameManager& match = GameManager::I();
  // The tried hero is locked, and must not stay in an empty slot 1 after the fight.
  match.playerCache = match.player >= 0 ? static_cast<int>(match.player) : TeamSlots::kParkedEmpty;
  // Overwrites the player, so playerCache has to be filled first or the real choice would be lost.
  match.player = Selected().id;
  match.npc = kTrialOpponent;
  match.rankPlayerTest = RankValue(Selected().getRank());
  match.gameMode = GameMode::TRANING;
  // Comes after the match settings, so that the battle scene finds the opponent, rank and mode
  // already in place.
  GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::Battle);
  ViewManager::SwitchView(ViewIndex::EmptyView);
}

}  // namespace ink
