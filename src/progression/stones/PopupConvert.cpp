/*
 * Runs the convert dialog: two slots hold the hero to give and the hero to receive, and a tap on a
 * hero fills whichever slot is marked. A new choice ends in ShowTrade, which redraws the marks,
 * the price and the note from the two slots, so they are the record of the choice. Paying by gems
 * and paying by video share the same checks on heroes and fragments, and both finish in
 * OnConvertSuccess. The guidance runs alongside: taps move it on, and while it runs the gem trade
 * is free.
 */
#include "progression/stones/PopupConvert.h"

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/base/Global.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "progression/heroes/CardHero.h"
#include "progression/heroes/HeroPayments.h"
#include "progression/stones/CardConvert.h"
#include "progression/stones/MergeSplitStone.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr char kLocation[] = "PopupConvert";
constexpr std::string_view kGuidanceKey = "PopupConvert";
// Indexed by kConvertTab, kMergeTab and kSplitTab, as is the list of toggles, so these orders must
// agree.
constexpr std::array<std::string_view, 3> nameTab{"Convert.Title", "Other.Merge", "Other.Split"};

// The guided trade: its two heroes, and the steps that point at their cards.
constexpr int kGuidedFrom = 0;
constexpr int kGuidedTo = 1;
constexpr size_t kPickFromStep = 0;
constexpr size_t kPickToStep = 2;

struct NextOpening {
  int tab = PopupConvert::kConvertTab;
};

}  // namespace

INK_COMPONENT(PopupConvert);

int& PopupConvert::idTab() { return Global<NextOpening>().tab; }

void PopupConvert::Load(TemplateReader& reader) {
  BaseDialog::Load(reader);
  // The place in this list is the hero's id: OnRefreshItem and ShowTrade show and mark cards by
  // index.
  reader.BindAll("cardHero", cardHero);
  reader.BindAll("tab", toggles);
  reader.Bind("cardConvert1", cardConvert1);
  reader.Bind("cardConvert2", cardConvert2);
  reader.Bind("btnConvertGold/label", txtCoinConvert);
  reader.Bind("btnConvertVideo", btnConvertVideo);
  reader.Bind("btnConvertVideo/label", txtVideoConvert);
  reader.Bind("txtNote", txtNote);
  reader.Bind("txtTitle", txtTitle);
  reader.Bind("objFragment", objFragment);
  reader.Bind("tfScrollViewFragment", tfScrollViewFragment);
  reader.Bind("mergeSplit", mergeSplit);
  reader.Bind("guidance", tutorialView);
  reader.Handler("GoToPanel", &PopupConvert::GoToPanel);
  reader.Handler("OnSelectCard", &PopupConvert::OnSelectCard);
  reader.Handler("OnSelectCardConvert", &PopupConvert::OnSelectCardConvert);
  reader.Handler("OnConvertGold", &PopupConvert::OnConvertGold);
  reader.Handler("OnConvertVideo", &PopupConvert::OnConvertVideo);
  reader.Handler("OnShowChest", [] { Prompts::OpenShop(PopupIapParams::TypePopup::CHEST); });
}

void PopupConvert::OnCreate() {
  tutorialView->SetTarget(kPickFromStep, cardHero.at(kGuidedFrom)->GetNode());
  tutorialView->SetTarget(kPickToStep, cardHero.at(kGuidedTo)->GetNode());
  DataManager::I().OnItemChange.Subscribe(this, [this] {
    // A hidden dialog skips the refresh; WalkIn catches up on what changed meanwhile.
    if (isShow) OnRefreshItem();
  });
}

void PopupConvert::Setup(const DialogParams&) {
  ShowPanel(std::exchange(idTab(), kConvertTab));
  tfScrollViewFragment->SetOffset(0);
  cardConvert1->OnReset();
  cardConvert2->OnReset();
  // Comes after the resets, because OnReset also turns off the mark of its side.
  OnSwitchTarget(false);
}

void PopupConvert::WalkIn() {
  BaseDialog::WalkIn();
  if (Prefs::GetInt(kGuidanceKey) == 0) {
    TutorialView1::Schedule(kGuidanceKey);
    DataManager& data = DataManager::I();
    // The guided trade costs no gems but still takes a fragment, so a player who has none of the
    // first hero is given one; otherwise RequireFragment would stop the trade.
    if (data.GetFragment(kGuidedFrom) < 1) data.AddFragment(kGuidedFrom, 1, DataManager::kCheatLocation);
  }
  tutorialView->OnShow();
  // Follows the guidance's OnShow, since the price label depends on whether the guidance is
  // running.
  OnRefreshItem();
}

void PopupConvert::WalkOut() { PlaySound(MenuSoundIndex::BACK); }

bool PopupConvert::IsTutorial() const { return tutorialView->isTutorialRunning(); }

void PopupConvert::GoToPanel(int panelNumber) {
  PlaySound(MenuSoundIndex::CLICK);
  ShowPanel(panelNumber);
}

void PopupConvert::ShowPanel(int panelNumber) const {
  txtTitle->SetKey(nameTab.at(panelNumber));
  toggles.at(panelNumber)->SetOn(true);
  // Runs after the new tab is switched on, so that the open tab cannot be tapped again while the
  // others can.
  for (Toggle* tab : toggles) tab->SetInteractable(!tab->IsOn());
  objFragment->SetActive(panelNumber == kConvertTab);
  panelNumber == kConvertTab ? mergeSplit->SetActive(false) : mergeSplit->OnShow(panelNumber == kMergeTab);
}

void PopupConvert::OnRefreshItem() const {
  const int heroCount = ConfigDataManager::I().configHeroData.Count();
  for (int hero = 0; hero < std::ssize(cardHero); ++hero) {
    // With 5 cards and 3 heroes, cards 3 and 4 are hidden.
    hero < heroCount ? cardHero[hero]->OnShow(hero) : cardHero[hero]->SetActive(false);
  }
  for (CardConvert* side : {cardConvert1.Get(), cardConvert2.Get()}) {
    if (side->isSelected()) side->OnShowData(side->idHero);
  }
  const int videosLeft = DataManager::I().totalVideoConvertTodays;
  txtVideoConvert->SetKey("Convert.Video", videosLeft);
  btnConvertVideo->SetInteractable(videosLeft > 0);
  ShowTrade();
}

void PopupConvert::ShowTrade() const {
  const int idFrom = cardConvert1->idHero;
  const int idTo = cardConvert2->idHero;
  for (int hero = 0; hero < std::ssize(cardHero); ++hero) {
    // An empty slot holds -1, which matches no index, so it marks no card.
    cardHero[hero]->OnSelectedCard(hero == idFrom || hero == idTo);
    // A chosen card stays within reach, because one hero may stand on both sides.
    cardHero[hero]->GetNode().Get<Button>()->blocks = true;
  }
  ShowPrice(IsTutorial());
  if (!cardConvert1->isSelected() || !cardConvert2->isSelected()) return txtNote->SetKey("Convert.Hint");
  txtNote->SetKey("Convert.Desc", "1", ConfigDataManager::Hero(idFrom).name, "1",
                  ConfigDataManager::Hero(idTo).name);
}

void PopupConvert::ShowPrice(bool isFree) const {
  if (isFree) return txtCoinConvert->SetKey("Menu.Free");
  // The price follows the rank of the received hero alone, so it appears even before the first
  // slot is filled.
  cardConvert2->isSelected() ? txtCoinConvert->SetNumber(Price()) : txtCoinConvert->SetKey("Convert.Title");
}

void PopupConvert::OnSelectCardConvert(bool isTarget) {
  tutorialView->OnNextTutorial();
  OnSwitchTarget(isTarget);
}

void PopupConvert::OnSwitchTarget(bool isTarget) {
  isCardConvertTarget = isTarget;
  cardConvert1->ShowActive(!isTarget);
  cardConvert2->ShowActive(isTarget);
}

void PopupConvert::OnSelectCard(int id) {
  // Each tap moves the guidance on, which is why the second pick is step 2: the tap on the other
  // slot comes between.
  tutorialView->OnNextTutorial();
  (isCardConvertTarget ? cardConvert2 : cardConvert1)->OnShowData(id);
  ShowTrade();
  PlaySound(MenuSoundIndex::CLICK);
}

int PopupConvert::Price() const { return HeroPayments::ConvertGems(cardConvert2->rank); }

bool PopupConvert::RequireHeroes() const {
  if (cardConvert1->isSelected() && cardConvert2->isSelected()) return true;
  Prompts::Message(Localize(cardConvert1->isSelected() ? "Convert.SelectB" : "Convert.SelectA"));
  return false;
}

bool PopupConvert::RequireFragment() const {
  const int held = DataManager::I().GetFragment(cardConvert1->idHero);
  if (held < 1) Prompts::NotEnoughFragments(held, 1);
  return held >= 1;
}

void PopupConvert::OnConvertGold() {
  PlaySound(MenuSoundIndex::CLICK);
  if (!RequireHeroes()) return;
  // Taken once, so that the gem check and the payment below go by the same answer.
  const bool isFree = IsTutorial();
  // The heroes are checked before this because Price reads the rank of the second slot, which is
  // just dd while that slot is empty.
  if (!isFree && DataManager::I().diamond() < Price()) return Prompts::NotEnoughGems();
  if (!RequireFragment()) return;
  if (!isFree) DataManager::I().SpendDiamond(Price(), kLocation);
  OnConvertSuccess();
  tutorialView->OnNextTutorial();
  // A refresh raised during the trade would still find the guidance running and write the free
  // label; this puts the price in its place.
  ShowPrice(false);
}

void PopupConvert::OnConvertVideo() {
  if (DataManager::I().totalVideoConvertTodays <= 0 || !RequireHeroes() || !RequireFragment()) return;
  AdsManager::I().ShowRewardBasedVideo(kLocation, this, [this](bool isEarned) {
    // The player may have changed the cards while the video was loading.
    if (!isEarned || !RequireHeroes() || !RequireFragment()) return;
    // Only an earned video uses up one of today's; a cancelled one leaves the count as it was.
    DataManager::I().totalVideoConvertTodays -= 1;
    OnConvertSuccess();
  });
}

// Callers must have checked both slots and the fragment, since nothing is tested here. With the
// same hero in both slots, the trade takes one fragment and grants one of the same hero.
void PopupConvert::OnConvertSuccess() const {
  DataManager& data = DataManager::I();
  PlaySound(MenuSoundIndex::OPEN_CARD);
  data.AddFragment(cardConvert1->idHero, -1, kLocation);
  data.UpdateDailyMission(TypeMission::CONVERT_CARD, 1);
  Item{TypeItem::HERO, 1, cardConvert2->idHero}.ShowGrant(kLocation, true);
  data.CountAchievement(TypeMission::CONVERT_CARD);
}

}  // namespace ink
