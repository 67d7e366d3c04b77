#pragma once

#include "platform/base/Math.h"

namespace ink {

class BaseCharacter;
class Node;

/// How skills place the fighters, and themselves, on the stage.
namespace Staging {

/// How far from the limits of the stage a skill carries or puts a fighter.
inline constexpr float kMargin = 40;

/// The stage less `kMargin` on every side.
Rect InnerStage();
/// The edge does not count.
bool IsInside(const Rect& area, Vec2 point);

bool IsPlayer(const BaseCharacter& fighter);

/// Puts a fighter as near to `position` as the stage allows.
void Put(BaseCharacter& fighter, Vec2 position);
/// The same, and takes away the speed of its fall: done every frame, it hangs in the air.
void Hold(BaseCharacter& fighter, Vec2 position);

/// Jumps the owner to `distance` from its opponent, on its own side. Answers that point, which lies beyond
/// the wall if one has stopped the owner short: a skill placed there still reaches as far as it was made to.
Vec2 Flash(BaseCharacter& owner, float distance);

/// Stands a node upright, mirrored when the owner is.
void MirrorByFacing(Node& node, const BaseCharacter& owner);

}  // namespace Staging
}  // namespace ink
