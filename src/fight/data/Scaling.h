#pragma once

#include "core/match/GameMode.h"

namespace ink {

class BaseCharacter;

/// The arithmetic that turns a sheet's base figures into hit points and damage, free of any state. Every
/// result saturates.
namespace Scaling {

/// What a hero has gained: `bonus` is added as it is, and `talent` is a share of the scaled figure, which is
/// how the talent screen shows it ("+30%"). Added as it is, a health or attack talent would be worth a point
/// or two.
struct Growth {
  int rankUps = 0;
  int level = 0;
  float bonus = 0;
  float talent = 0;
};

/// A hero's hit points before its bonus and talent.
float GrownHp(int baseHp, int rankUps, int level);
int HeroHp(int baseHp, const Growth& growth);
int HeroDamage(int baseDamage, const Growth& growth);

/// Everything about a fight that decides how strong the computer is.
struct Challenge {
  /// Of the fight being played.
  static Challenge Current();

  GameMode mode = GameMode::VERSUS;
  /// The number of the campaign level, from 0.
  int level = 0;
  bool isBoss = false;
  bool isHard = false;
  bool isTutorial = false;
  int furthestChapter = 0;
  int tournamentRound = 0;
  /// 1 is the top.
  int ladderPlace = 0;
};

/// The player's fighter in the battle; null outside one.
const BaseCharacter* Challenger();

/// On the ladder and in the tournament the computer is matched to the player: `playerHp` is the player's
/// maximum, and `playerDamage` what the player would deal with this hit. A ladder figure varies by chance.
int ComputerHp(int baseHp, int playerHp, const Challenge& challenge);
int ComputerDamage(int baseDamage, int playerDamage, const Challenge& challenge);

}  // namespace Scaling
}  // namespace ink
