/*
 * Draws a team slot's button from what Team holds for that slot, choosing between the empty look
 * and the hero's portrait on its rank colour.
 */
#include "progression/heroes/SelectHeroShop.h"

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/Image.h"
#include "progression/heroes/Team.h"
#include "shell/widgets/Portraits.h"

namespace ink {

INK_COMPONENT(SelectHeroShop);

void SelectHeroShop::Load(TemplateReader& reader) {
  reader.Require("slot", id);
  reader.Bind("tfSelect", tfSelect);
  reader.Bind("objSelected", objSelected);
  reader.Bind("objEmpty", objEmpty);
  reader.Bind("imgFill", imgFill);
  reader.Bind("portrait", portrait_);
}

void SelectHeroShop::Show(bool isSelected) const {
  const int hero = Team::HeroIn(id);
  tfSelect->SetActive(true);
  objSelected->SetActive(isSelected);
  objEmpty->SetActive(hero < 0);
  imgFill->SetActive(hero >= 0);
  // A negative hero means an empty slot. It has no row in the table, so the colour and portrait
  // are left as they were, hidden with imgFill.
  if (hero < 0) return;
  const HeroDataRecord& row = ConfigDataManager::Hero(hero);
  imgFill->color = RankArt::color_Rank(row.getRank());
  ShowPortrait(*portrait_, row.getSprite2(true));
}

}  // namespace ink
