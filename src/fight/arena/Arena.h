#pragma once

#include "fight/arena/FightCamera.h"
#include "fight/arena/FightControls.h"
#include "fight/arena/FighterHud.h"
#include "platform/base/Math.h"

namespace ink {

class BaseCharacter;

/// The limits of a stage, in world units.
struct MapBounds {
  float left = 0;
  float right = 0;
  float sky = 0;
  float ground = 0;
};

/// The battle around the fighters: all that they and their skills know of it. The battle implements it, and
/// opens it (and the pool "InGameEffect") before it makes a fighter.
class Arena {
 public:
  /// The arena that was opened last. Throws outside a battle.
  static Arena& I();
  static Arena* Existing();

  virtual ~Arena();

  /// Makes this the arena of `I()` until it is destroyed.
  void Open();

  virtual MapBounds Bounds() const = 0;
  /// The player's fighter, against which the computer's is scaled; null until it is made.
  virtual BaseCharacter* Player() const = 0;
  virtual FightCamera& GetCamera() = 0;
  virtual FightControls& Controls() = 0;
  /// Null when the scene has no HUD.
  virtual FighterHud* Hud(bool isPlayer) = 0;

  /// A floating number: damage above 0, a gain below.
  virtual void ShowDamage(int value, Vec2 position, bool isCrit) = 0;
  virtual void ShowInterface(bool isShow) = 0;
  virtual void ShowPushControl(bool isShow) = 0;
  virtual void OnHightLightSkill(bool isPlayer, bool isShow) = 0;
  virtual bool IsHightLightSkill() const = 0;

  /// A knocked-out fighter has come to lie on the ground.
  virtual void OnFighterDown() = 0;
  /// The player's team has fallen. Opens the revive offer and counts it, or answers false if none is left.
  virtual bool OfferRevive() = 0;
  /// The opponent of a survival run has fallen, and another is due.
  virtual void ShowNewEnemy() = 0;
  /// The fight is decided: ends the battle and starts the end-of-fight flow.
  virtual void EndFight(bool isWin) = 0;

  /// False during the start sequence, while a fallen member is replaced, and once a result is shown.
  bool isFighting = false;
  /// The score of the boss event.
  int totalDameAttackToHelvik = 0;
};

}  // namespace ink
