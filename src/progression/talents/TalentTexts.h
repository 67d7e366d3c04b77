#pragma once

#include <string>

#include "core/heroes/ETalent.h"

/// How the talents are put into words, in the current language.
namespace ink::TalentTexts {

std::string Title(ETalent talent);
/// What a new level does, without figures.
std::string Gain(ETalent talent);
/// The table's value as the player reads it: a percentage, an amount or the cooldown that is left.
std::string Value(ETalent talent, float value);
/// What the talent does at this value, marked up for a tooltip.
std::string Tip(ETalent talent, float value);

}  // namespace ink::TalentTexts
