/*
 * Draws a hero's card from the hero table: rank art, portrait, name and lock. The plain card
 * leaves taps to its owner, while the tile variant takes its hero from the template, handles its
 * own taps and hides itself while the hero is locked.
 */
#include "shell/modes/CharacterItem.h"

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/widgets/Portraits.h"

namespace ink {

INK_COMPONENT(CharacterItem);
INK_COMPONENT(SelectHeroItem);

void CharacterItem::Load(TemplateReader& reader) {
  reader.BindOwn(imgBackground);
  reader.Bind("img_fighter", img_fighter);
  reader.Bind("objLock", objLock);
  reader.Bind("objActive", objActive);
  reader.Bind("imgRank", imgRank);
  reader.Bind("name", _name);
}

// Can be called again at any time to redraw the card, for the same hero or another. The selection
// mark is left as it was.
void CharacterItem::ShowData(int idHero) {
  fighterIndex = idHero;
  const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
  imgBackground->SetSprite(RankArt::spriteBluprintCardBg(hero.getRank()));
  imgBackground->color = hero.getUnlocked() ? Color::White() : RankArt::kLockedTint;
  imgRank->SetSprite(RankArt::spriteRanks(hero.getRank()));
  ShowPortrait(*img_fighter, hero.getSprite2(false));
  _name->SetText(hero.name);
  objLock->SetActive(!hero.getUnlocked());
}

void SelectHeroItem::Load(TemplateReader& reader) {
  // The base call binds the parts that ShowData and SetChoosed use, so an override must keep it.
  CharacterItem::Load(reader);
  reader.Read("fighterIndex", fighterIndex);
  reader.Handler("OnClick", &SelectHeroItem::OnClick);
}

void SelectHeroItem::OnShow(std::function<void(SelectHeroItem&)> callback) {
  onClick = std::move(callback);
  // Ownership is remembered here, so a tile shows and accepts a newly unlocked hero only after
  // another OnShow.
  unlock = ConfigDataManager::Hero(fighterIndex).getUnlocked();
  ShowData(fighterIndex);
  SetActive(unlock);
}

void SelectHeroItem::OnClick() {
  // Calling an empty std::function throws, hence the test for a callback.
  if (unlock && onClick) onClick(*this);
}

}  // namespace ink
