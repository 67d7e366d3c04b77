/*
 * Writes a hero's four figures into rows of titles and values found by the template. Figures are
 * first turned into strings and then go through the same path as ready-made texts.
 */
#include "progression/heroes/HeroStats.h"

#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

// The order must match that of Values, as titles and values are paired by row number alone.
constexpr std::array kTitleKeys{"Hero.HP", "Hero.ATK", "Hero.CritDamage", "Hero.CritRate"};

}  // namespace

INK_COMPONENT(HeroStats);

void HeroStats::Load(TemplateReader& reader) {
  reader.BindAll("title", titles_);
  reader.BindAll("value", values_);
  // Show indexes the rows without a check, so a template with another number of them is refused
  // here.
  if (titles_.size() != kTitleKeys.size() || values_.size() != kTitleKeys.size())
    reader.Fail("needs four rows");
}

void HeroStats::Show(const HeroFigures& figures) const {
  Show(Values{std::to_string(figures.hp), std::to_string(figures.attack),
              FormatText("{0}%", figures.crit.critValue), FormatText("{0}%", figures.crit.critRate)});
}

void HeroStats::Show(const Values& values) const {
  for (size_t row = 0; row < values.size(); ++row) values_[row]->SetText(values[row]);
}

void HeroStats::SetMaxTitles(bool isMax) const {
  for (size_t row = 0; row < titles_.size(); ++row) {
    isMax ? titles_[row]->SetKey("Hero.MaxStat", Localize(kTitleKeys[row]))
          : titles_[row]->SetKey(kTitleKeys[row]);
  }
}

}  // namespace ink
