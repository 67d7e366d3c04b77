/*
 * Fills the panel from a hero record, with the figures of its present level and rank. The cap
 * comes from the caller, who chooses which limit to show.
 */
#include "progression/heroes/HeroSummary.h"

#include "core/heroes/HeroDataRecord.h"
#include "core/heroes/RankArt.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progression/heroes/HeroStats.h"

namespace ink {

INK_COMPONENT(HeroSummary);

void HeroSummary::Load(TemplateReader& reader) {
  reader.Bind("txtName", txtName);
  reader.Bind("txtRank", txtRank);
  reader.Bind("txtLevel", txtLevel);
  reader.Bind("imgRank", imgRank);
  reader.Bind("figures", stats_);
}

void HeroSummary::Show(const HeroDataRecord& hero, int levelCap) const {
  txtName->SetText(hero.name);
  txtRank->SetKey("Hero.Rank", ToString(hero.getRank()));
  // Levels count from 0 in the record, so level 0 reads as 1. The cap is printed as given and must
  // already count from 1.
  txtLevel->SetKey("Hero.LevelOf", hero.getLevel() + 1, levelCap);
  imgRank->SetSprite(RankArt::spriteRanks(hero.getRank()));
  stats_->Show(HeroFigures::Now(hero));
}

}  // namespace ink
