/*
 * Shows a hero's name, rank, level, fragments and figures, with the gain of the next level beside
 * each figure that has one. A locked hero is presented by its prospects instead: the best figures,
 * titles to match and no fragments. OnShowInfor redraws the whole panel and leaves the figures to
 * ShowFigures.
 */
#include "progression/heroes/InforHero.h"

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "core/save/DataManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progression/heroes/HeroProgress.h"
#include "progression/heroes/HeroStats.h"

namespace ink {
namespace {

// The rise follows the value in small green type, with the same unit: 150, 12 and "%" read "150%
// +12%". An empty rise leaves that part blank, while a rise of 0 still reads "+0".
std::string Value(std::int64_t value, std::optional<std::int64_t> rise, std::string_view unit = "") {
  return FormatText("<color=#00e4fe>{0}{1}</color> <color=#75FA59><size=16>{2}</size></color>", value, unit,
                    rise ? FormatText("+{0}{1}", *rise, unit) : "");
}

}  // namespace

INK_COMPONENT(InforHero);

void InforHero::Load(TemplateReader& reader) {
  reader.Bind("txtName", txtName);
  reader.Bind("txtLevel", txtLevel);
  reader.Bind("imgRank", imgRank);
  reader.Bind("figures", stats_);
  reader.Bind("fragments", fragments_);
  if (!reader.ReadRef("objEffect", objEffect)) reader.Fail("needs objEffect");
}

void InforHero::OnShowInfor(int id) const {
  // An unknown id leaves the panel as it was.
  if (!ConfigDataManager::I().configHeroData.Contains(id)) return;
  const HeroDataRecord& hero = ConfigDataManager::Hero(id);
  const bool isUnlocked = hero.getUnlocked();
  objEffect->SetActive(hero.isShowUpgrade());
  imgRank->SetSprite(RankArt::spriteRanks(hero.getRank()));
  txtName->SetText(hero.name);
  txtName->color = RankArt::color_Rank(hero.getRank());
  txtLevel->SetKey("Hero.LevelOf", isUnlocked ? hero.getLevel() + 1 : 1, GameConfig::MAX_HERO_LEVEL);
  // The level of a locked hero takes the colour of the highest rank it can reach, while its name
  // keeps that of the present rank.
  txtLevel->color = RankArt::color_Rank(isUnlocked ? hero.getRank() : hero.getMaxRank());
  fragments_->SetActive(isUnlocked);
  fragments_->Show(DataManager::I().GetFragment(id), ConfigDataManager::HeroPrices().GetFragmentUpgrade(id));
  stats_->SetMaxTitles(!isUnlocked);
  ShowFigures(hero);
}

void InforHero::ShowFigures(const HeroDataRecord& hero) const {
  const HeroFigures now = hero.getUnlocked() ? HeroFigures::Now(hero) : HeroFigures::AtBest(hero);
  // They stay empty when no level-up is on offer, and Value then prints the bare figure.
  std::optional<std::int64_t> hpRise, attackRise, critRise;
  if (hero.isShowUpgrade()) {
    const HeroFigures next = HeroFigures::AtNextLevel(hero);
    hpRise = next.hp - now.hp;
    attackRise = next.attack - now.attack;
    critRise = std::abs(next.crit.critValue - now.crit.critValue);
  }
  // The crit rate is given without a rise, so it skips Value and its colours.
  stats_->Show(HeroStats::Values{Value(now.hp, hpRise), Value(now.attack, attackRise),
                                 Value(now.crit.critValue, critRise, "%"),
                                 FormatText("{0}%", now.crit.critRate)});
}

}  // namespace ink
