/*
 * Works out positions on the stage and moves fighters or nodes to them.
 */
#include "skills/strike/Staging.h"

#include "fight/BaseCharacter.h"
#include "fight/arena/Arena.h"
#include "fight/body/FighterMoveController2D.h"

namespace ink::Staging {

Rect InnerStage() {
  const MapBounds map = Arena::I().Bounds();
  return Rect{{map.left, map.ground}, {map.right, map.sky}}.Expanded(-kMargin);
}

bool IsInside(const Rect& area, Vec2 point) {
  return point.x > area.min.x && point.x < area.max.x && point.y > area.min.y && point.y < area.max.y;
}

bool IsPlayer(const BaseCharacter& fighter) { return Arena::I().Player() == &fighter; }

void Put(BaseCharacter& fighter, Vec2 position) { fighter.moveHandler->Teleport(position); }

void Hold(BaseCharacter& fighter, Vec2 position) {
  Put(fighter, position);
  fighter.moveHandler->SetJump(false);
}

Vec2 Flash(BaseCharacter& owner, float distance) {
  // Steps back from the opponent along the owner's line of sight: opponent at x 300, direction (1,
  // 0) and distance 100 give x 200.
  const Vec2 point = owner.Opponent().Position() - owner.GetOpDirection() * distance;
  Put(owner, point);
  return point;
}

void MirrorByFacing(Node& node, const BaseCharacter& owner) {
  node.SetWorldRotation(0);
  // The scale is replaced, not multiplied, so any size the node had before is lost.
  node.SetScale({owner.Flip() ? -1 : 1, 1});
}

}  // namespace ink::Staging
