#pragma once

#include <array>

#include "economy/grants/Item.h"

namespace ink {

/// What a slot of a wheel holds. The first six are fragments of the hero with that id; BRELLE is coins.
INK_ENUM(CasinoRewardType, FIGHTER_0, FIGHTER_1, FIGHTER_2, FIGHTER_3, FIGHTER_4, FIGHTER_5, FIGHTER_RANDOM,
         BRELLE, GEM, EPIC_KEY, COMMON_KEY, STONE, TICKET_SPIN);

/// One slot of a wheel.
struct RewardConfig {
  /// What a spin that stops here wins. Each call draws the hero or the stone anew.
  Item DrawPrize() const;
  /// What it wins as one of ten spins at once.
  Item DrawCard() const;
  std::string Icon() const;

  CasinoRewardType type = CasinoRewardType::GEM;
  int amount = 0;
  int chance = 0;  ///< A weight.
};

/// A slot of the casino's wheel, whose coins and gems grow with the furthest chapter reached.
struct CasinoRewardConfig : RewardConfig {
  CasinoRewardConfig(CasinoRewardType type, int amount, int chance);
};

/// Clockwise from the top.
using WheelSlots = std::array<RewardConfig, 8>;

namespace CasinoRules {

/// The location of everything that a wheel costs or grants.
inline constexpr char kLocation[] = "CasinoView";

WheelSlots CasinoSlots();
/// The wheel after a boss: for its free spin, or for the one that a video earns.
WheelSlots BossSlots(bool isFree);

/// The index of a slot, drawn by weight.
int GetID_Reward(const WheelSlots& slots);

/// A quarter more for each chapter after the first.
int GrownByChapter(int amount, int chapter);

/// The hero on offer for spin tickets: `IdFromShop` when that is above 0, else any who is still to be had
/// for them, else the last of the table.
int GetIDHero(int IdFromShop);

}  // namespace CasinoRules
}  // namespace ink
