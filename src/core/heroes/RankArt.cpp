/*
 * Builds sprite names and picks colours from a rank or a stone tier. Stone tiers are clamped into
 * range first, while ranks are used as they come.
 */
#include "core/heroes/RankArt.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/config/GameConfig.h"

namespace ink::RankArt {
namespace {

/// By rank; the middle tone of each badge.
constexpr std::array kRankColors{Color::Rgb(0xa3a1b8), Color::Rgb(0xe0b07f), Color::Rgb(0x6fdc55),
                                 Color::Rgb(0x45a6ff), Color::Rgb(0xb06bff), Color::Rgb(0xffc83d),
                                 Color::Rgb(0xff7f33), Color::Rgb(0xff4765), Color::Rgb(0x2ee6e0),
                                 Color::Rgb(0xff5fd2)};

int KnownTier(int tier) { return std::clamp(tier, 0, GameConfig::STONE_TIERS - 1); }

}  // namespace

std::string spriteRanks(ERank rank) { return fmt::format("icons/rank_{}", ToString(rank)); }
std::string spriteBluprintCardBg(ERank rank) { return fmt::format("ui/card_{}", ToString(rank)); }
std::string spritesStone(int tier) { return fmt::format("icons/stone_{}", KnownTier(tier)); }
// Tier 0 gives rank C and each further tier the next rank value, so tier 2 gives C plus 2. A tier
// of 9 is clamped to 6 and shares the rank of the last stone.
ERank StoneRank(int tier) { return static_cast<ERank>(RankValue(ERank::C) + KnownTier(tier)); }
// `at` throws for a rank whose value has no entry in the table.
Color color_Rank(ERank rank) { return kRankColors.at(RankValue(rank)); }

}  // namespace ink::RankArt
