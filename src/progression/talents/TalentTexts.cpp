/*
 * Turns a talent and its table value into localized text. The talent picks a row of one constant
 * table, which holds the text keys and the linear formula for the figure. The value runs through
 * that formula and is rounded to at most two decimals, and then gets its unit or goes into a
 * tooltip sentence.
 */
#include "progression/talents/TalentTexts.h"

#include <cmath>

#include "platform/text/Localization.h"

namespace ink::TalentTexts {
namespace {

/// The figure shown is `base + factor * value`.
struct Figure {
  float base;
  float factor;
  std::string_view unit;
};

// A table value of 0.25 becomes 100 * 0.25 and reads "25%".
constexpr Figure kFraction{0, 100, "%"};
constexpr Figure kPercent{0, 1, "%"};
constexpr Figure kAmount{0, 1, ""};
// The talent shortens a 5 second cooldown, so a value of 1.5 reads "3.5s".
constexpr Figure kSpecialCooldown{5, -1, "s"};
constexpr Figure kUltimateCooldown{10, -1, "s"};

struct Wording {
  std::string_view title;
  std::string_view gain;
  std::string_view tip;
  Figure figure;
};

/// By `ETalent`.
constexpr std::array<Wording, kTalentCount> kWordings{{
    {"Talent.Health", "Talent.HealthGain", "Talent.HealthTip", kFraction},
    {"Talent.Agility", "Talent.AgilityGain", "Talent.AgilityTip", kFraction},
    {"Heroes.SkillEarningsTitle", "Talent.EarningsGain", "Heroes.SkillEarnings", kFraction},
    {"Talent.CritDamage", "Talent.CritDamageGain", "Talent.CritDamageTip", kFraction},
    {"Talent.CritRate", "Talent.CritRateGain", "Talent.CritRateTip", kPercent},
    {"Heroes.SkillEnergyTitle", "Talent.EnergyGain", "Heroes.SkillEnergy", kAmount},
    {"Heroes.SkillSpecialTitle", "Talent.CooldownGain", "Heroes.SkillSpecial", kSpecialCooldown},
    {"Heroes.SkillUltimateTitle", "Talent.CooldownGain", "Heroes.SkillUltimate", kUltimateCooldown},
    {"Talent.Attack", "Talent.AttackGain", "Heroes.SkillPower", kFraction},
}};

// The enum's number is the index, so the rows must keep the order of `ETalent`; a number past the
// end throws.
const Wording& WordingOf(ETalent talent) { return kWordings.at(static_cast<size_t>(talent)); }

std::string Number(const Figure& figure, float value) {
  return FormatText("{0:0.##}", figure.base + figure.factor * value);
}

}  // namespace

std::string Title(ETalent talent) { return Localize(WordingOf(talent).title); }

std::string Gain(ETalent talent) { return Localize(WordingOf(talent).gain); }

std::string Value(ETalent talent, float value) {
  const Figure& figure = WordingOf(talent).figure;
  return Number(figure, value).append(figure.unit);
}

std::string Tip(ETalent talent, float value) {
  const Wording& wording = WordingOf(talent);
  // Energy drops its fraction here but not in `Value`: 2.7 gives 2 in the tooltip.
  if (talent == ETalent::ENERGY) value = std::trunc(value);
  // The cooldowns' sentences name the seconds themselves.
  const std::string shown = wording.figure.unit == "%" ? Value(talent, value) : Number(wording.figure, value);
  const std::string marked = FormatText("<color=#FFD700>{0}</color>", shown);
  // The earnings sentence takes the coin's name as its first argument and the figure as its
  // second.
  return talent == ETalent::PATROL_EARNINGS ? Localize(wording.tip, Localize("Heroes.Coin"), marked)
                                            : Localize(wording.tip, marked);
}

}  // namespace ink::TalentTexts
