#pragma once

#include <string>
#include <vector>

#include "fight/body/AnimationIndex.h"
#include "platform/base/Math.h"

namespace ink {

class Template;

/// Something that a move spawns on its timetable.
struct TimedSpawn {
  /// "template" in content. Without one nothing is spawned.
  const Template* source = nullptr;
  /// Seconds after the start of the move.
  float timeCreate = 0;
  /// From the fighter's centre; x is forward.
  Vec2 offset{0};
  /// The instance returns to the pool by itself, so the move does not keep it.
  bool isAutoDestroy = false;
};

/// A skill to spawn: its template carries a `BaseSkill`.
struct Projectile : TimedSpawn {};

/// An effect to spawn.
struct ParticleEffect : TimedSpawn {
  float lifeTime = 0;
};

/// What the two strong skills have in common. Times are seconds from the start of the move.
struct StrongMoveData {
  /// A hero takes the entry of its rank-up count from `anims`, `projectiles` and `prepareFx`.
  bool useDataWithRankUp = false;
  std::string anim;
  Projectile projectile;
  std::vector<std::string> anims;
  std::vector<Projectile> projectiles;
  /// Effects that last until the skill spawns, and until the move ends.
  std::vector<ParticleEffect> prepareFx;
  std::vector<ParticleEffect> auraFx;
  /// The move ends here unless its skill ends it sooner or starts a struggle.
  float endTime = 0;
  /// Until then the fighter is open to a dash attack.
  float chargeEnergyTime = 0;
  /// What one push adds to the skill's strength in a struggle.
  float pushSpeed = 0;
  float kiCost = 0;
  /// The fighter jumps to `flashDelta` units from its opponent as the skill spawns.
  bool flash = false;
  float flashDelta = 10;
  /// The camera's half-height during the move; 0 leaves it.
  float zoomSize = 0;
  /// The computer starts the move only within `ranger` units of its opponent.
  bool hasRanger = false;
  float ranger = 0;
};

struct UltimateMoveData : StrongMoveData {
  UltimateMoveData() { anim = AnimationIndex::ULTIMATE_SKILL; }

  /// Above 0, a hero's flash is a glide of this many seconds.
  float flashTime = 0;
};

struct UltraMoveData : StrongMoveData {
  /// Aims the skill at the opponent; otherwise it keeps its template's rotation.
  bool rightProjectile = false;
};

}  // namespace ink
