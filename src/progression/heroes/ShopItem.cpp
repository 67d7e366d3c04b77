/*
 * Draws one hero's card and handles its tap. OnShow sets the hero and the locked and new marks,
 * and ShowTeamSlot reads that same hero to number the card.
 */
#include "progression/heroes/ShopItem.h"

#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "fight/look/Portrait.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/SnapScroll.h"
#include "progression/heroes/CardHero.h"
#include "progression/heroes/Team.h"

namespace ink {

INK_COMPONENT(ShopItem);

void ShopItem::Load(TemplateReader& reader) {
  reader.Bind("card", card_);
  reader.Bind("card", face_);
  reader.Bind("imgAvatar", portrait_);
  reader.Bind("objLock", objLock);
  reader.Bind("objNew", objNew);
  reader.Bind("objSelected", objSelected);
  reader.Bind("objSlot", objSlot);
  reader.Bind("txtSlot", txtSlot);
  reader.Handler("Jump", &ShopItem::Jump);
}

void ShopItem::OnShow(int id) {
  // Returns before fighterIndex changes, so the card keeps the hero it had.
  if (!ConfigDataManager::I().configHeroData.Contains(id)) return;
  const bool isLocked = !ConfigDataManager::Hero(id).getUnlocked();
  fighterIndex = id;
  card_->OnShow(id);
  // The button's argument is the id that reaches Jump, so it has to change along with the hero.
  face_->arg = std::to_string(id);
  face_->color = isLocked ? RankArt::kLockedTint : Color::White();
  portrait_->greyed = isLocked;
  objLock->SetActive(isLocked);
  objNew->SetActive(GameManager::I().IsNewHero(id));
}

void ShopItem::ShowTeamSlot() const {
  const int slot = Team::SlotOf(fighterIndex);
  // Team slots count from 1, so 0 or less means that the hero is in none.
  objSlot->SetActive(slot > 0);
  txtSlot->SetNumber(slot);
}

void ShopItem::Jump(int id) {
  SnapScroll* magnetic = GetNode().GetInParents<SnapScroll>();
  if (magnetic->CurrentIndex() != id) magnetic->ScrollTo(id);
  // A tap clears the new mark even when the card was in the middle already and nothing scrolls.
  if (!objNew->ActiveSelf()) return;
  objNew->SetActive(false);
  GameManager::I().OnDoneShowNewHero(id);
}

}  // namespace ink
