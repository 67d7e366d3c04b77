/*
 * Turns a level feature into a title and a text, either for the moment it is reached or for a
 * tooltip. Both entry points treat a new skill apart and send the other kinds through Describe,
 * handing it a ready-made percent text. Describe uses that text for the kinds without wording of
 * their own, while Boost builds its own from the stat's name and ignores it.
 */
#include "progression/heroes/FeatureTexts.h"

#include "platform/text/Localization.h"

namespace ink {
namespace {

using Feature = HeroDataRecord::FeatureAtLevel;

// The table holds a fraction, so 0.125 becomes 12.5.
float Percent(const Feature& feature) { return feature.percent * 100; }

FeatureText Boost(const Feature& feature, std::string_view statKey) {
  const std::string stat = Localize(statKey);
  // The format keeps at most two decimals and drops trailing zeros: a percent of 0.1 reads "+10%"
  // and 0.125 reads "+12.5%".
  const std::string gain = FormatText("<color=#00FF00><b>+{0:0.##}% {1}</b></color>", Percent(feature), stat);
  return {Localize(feature.isAllHeroes ? "Feature.BoostAll" : "Feature.Boost", stat),
          Localize(feature.isAllHeroes ? "Feature.GainAll" : "Feature.Gain", gain)};
}

/// `plain` is the text of the kinds that have none of their own.
FeatureText Describe(const Feature& feature, std::string plain) {
  switch (feature.idOption) {
    case HeroOption::Damge: return Boost(feature, "Hero.ATK");
    case HeroOption::HP: return Boost(feature, "Hero.HP");
    case HeroOption::CRIT_DMG: return Boost(feature, "Hero.CritDamage");
    case HeroOption::Speed: return {Localize("Feature.Speed"), std::move(plain)};
    case HeroOption::KI: return {Localize("Feature.Energy"), std::move(plain)};
    case HeroOption::CRIT_rate:
      return {Localize("Feature.Gain", Localize("Hero.CritRate")), std::move(plain)};
    // A kind not listed above gets an empty title but still shows its percent.
    default: return {"", std::move(plain)};
  }
}

std::string ForAll(const std::string& text, bool isAll) {
  return isAll ? Localize("Feature.AllHeroes", text) : text;
}

}  // namespace

std::string FeaturePercent(const Feature& feature) {
  return FormatText("<color=#6FEE55>+{0:0.##}%</color>", Percent(feature));
}

FeatureText FeatureText::Announcement(const Feature& feature) {
  if (feature.idOption != HeroOption::Ultimate_Skill) {
    return Describe(feature, ForAll(FeaturePercent(feature), feature.isAllHeroes));
  }
  return {Localize("Feature.NewSkill", Localize(feature._name)),
          Localize(feature.feature) + "\n" + Localize("Skill.Damage")};
}

FeatureText FeatureText::Tooltip(const Feature& feature, bool isReached) {
  if (feature.idOption != HeroOption::Ultimate_Skill) {
    const std::string plain = Localize("Feature.ForHero", FeaturePercent(feature));
    // A feature for all heroes is worded so only once it is reached; until then the tooltip speaks
    // of this hero alone.
    return Describe(feature, ForAll(plain, feature.isAllHeroes && isReached));
  }
  return {FormatText("<b>{0}</b>", Localize(feature._name)),
          FormatText("{0}\n<size=12>{1}</size>", Localize(feature.feature), Localize("Skill.Damage"))};
}

}  // namespace ink
