#pragma once

#include <vector>

#include "core/match/GameMode.h"
#include "drive/Driver.h"

namespace ink {

/// From wherever the game is into a battle, at the furthest campaign level. It returns as the loading cover
/// has lifted, before the start banner.
void EnterFight(Driver& driver, GameMode mode, std::vector<int> heroes, std::vector<int> opponents);

/// The member "fight" of `state`; null outside a battle.
Reply FightState();

}  // namespace ink
