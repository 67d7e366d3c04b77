#pragma once

#include <string_view>

/// The physics layers and tags of a fight. Templates give the same numbers and texts.
namespace ink::FightLayers {

inline constexpr int kPlayerBody = 8;
inline constexpr int kComputerBody = 9;
/// Both sides' skills share one layer, so that they find each other.
inline constexpr int kSkill = 10;

/// A projectile that whatever meets it may cancel.
inline constexpr std::string_view kKiBlastTag = "KI_BLAST";
/// A skill that can be pushed in a beam struggle.
inline constexpr std::string_view kKiBeamTag = "KI_BEAM";

}  // namespace ink::FightLayers
