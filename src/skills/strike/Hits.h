#pragma once

#include "fight/data/HitData.h"
#include "platform/base/Math.h"

namespace ink {

class BaseCharacter;

/// The hit that ends a skill, and the one that it repeats before that.
struct HitNames {
  HitDataIndexName end = HitDataIndexName::NONE;
  HitDataIndexName normal = HitDataIndexName::NONE;
};

inline constexpr HitNames kZorvHits{HitDataIndexName::ZORV_END, HitDataIndexName::ZORV_NORMAL};
inline constexpr HitNames kUltimateHits{HitDataIndexName::ULTIMATE_END, HitDataIndexName::ULTIMATE_NORMAL};

/// What skills do with their owner's hits. They work on copies, so a stat sheet is never changed.
namespace Hits {

/// Throws when the fighter's stat sheet lacks the hit.
HitData Of(const BaseCharacter& owner, HitDataIndexName name);

/// The hit with another damage and next to no push, which leaves the victim where the skill can reach it.
HitData Pinning(HitData hit, int dame);

/// Spawns a hit's effect, which is gone after two seconds at the latest.
void ShowFx(const BaseCharacter& owner, const Template* effect, Vec2 position);

}  // namespace Hits
}  // namespace ink
