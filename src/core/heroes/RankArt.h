#pragma once

#include <string>

#include "core/heroes/ERank.h"
#include "platform/base/Color.h"

/// The names of the sprites, and the colours, that every screen and the HUD use for ranks and stones.
namespace ink::RankArt {

/// The rank's badge.
std::string spriteRanks(ERank rank);
/// The background of a card of this rank. A locked hero's card is the same sprite, tinted by `kLockedTint`.
std::string spriteBluprintCardBg(ERank rank);
/// The icon of a stone of tier 0 to 6.
std::string spritesStone(int tier);
/// The rank whose name and card a stone of this tier carries.
ERank StoneRank(int tier);
/// The colour of the rank's name, and of the ki of a hero who holds it.
Color color_Rank(ERank rank);

inline constexpr Color kLockedTint{0.45f, 0.43f, 0.55f, 1.0f};
/// The card backgrounds of coins and common keys, and of gems and epic keys.
inline constexpr ERank kCommonItemCard = ERank::SL;
inline constexpr ERank kEpicItemCard = ERank::Z;

}  // namespace ink::RankArt
