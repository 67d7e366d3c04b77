/*
 * Builds one card per hero, puts the owned ones in front and reports taps through one of two
 * events. CheckUnlockData must run before Highlight, as it creates the cards and gives them their
 * hero numbers.
 */
#include "shell/modes/FighterList.h"

#include "core/config/ConfigDataManager.h"
#include "gui/Sounds.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "shell/modes/CharacterItem.h"

namespace ink {

INK_COMPONENT(FighterList);

void FighterList::InitFighterList() {
  const Template& characterItem = Template::Load("ui/parts/CharacterItem");
  for (const HeroDataRecord& hero : ConfigDataManager::I().configHeroData.records) {
    Node& card = characterItem.Instantiate(&GetNode());
    card.SetName(hero.name);
    // The id is captured by value because the handler outlives the loop.
    card.Get<Button>()->SetOnClick(this, [this, id = hero.id] { OnChooseFighter(id); });
    fighterList.emplace_back(card.Get<CharacterItem>());
  }
}

void FighterList::CheckUnlockData() {
  if (fighterList.empty()) InitFighterList();
  // `hero` counts positions in `fighterList`, so the table's ids must run from 0 in record order.
  // Only the nodes move, never the list: with heroes 0 and 2 of four owned, the cards appear as 0,
  // 2, 1, 3.
  for (int hero = 0, owned = 0; CharacterItem * card : fighterList) {
    card->SetChoosed(false);
    card->ShowData(hero);
    if (ConfigDataManager::Hero(hero++).getUnlocked()) card->GetNode().SetSiblingIndex(owned++);
  }
}

void FighterList::Highlight(int hero) const {
  for (CharacterItem* card : fighterList) card->SetChoosed(card->fighterIndex == hero);
}

void FighterList::OnChooseFighter(int hero) {
  // Ownership is looked up at the tap, so a hero unlocked since the last redraw already counts as
  // owned.
  PlaySound(MenuSoundIndex::CHOOSE);
  (ConfigDataManager::Hero(hero).getUnlocked() ? onChosen : onLockedChosen).Raise(hero);
}

}  // namespace ink
