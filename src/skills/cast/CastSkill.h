#pragma once

#include "platform/physics/Collider.h"
#include "skills/strike/StrikeSkill.h"

namespace ink {

/// What a cast skill searches.
enum class HitArea {
  /// A box of the size of the collider "boxHit": where that is, or at the node "tfSkill".
  Box,
  BoxAtHitPoint,
  /// A circle of radius `height`: around the skill, or around its owner.
  Circle,
  CircleAroundOwner,
  /// The class has a query of its own.
  Own,
};

/// What a cast skill does with the rotation that it was spawned with.
enum class Facing { AsSpawned, Upright, Mirrored };

struct CastRules {
  HitArea area = HitArea::Box;
  Facing facing = Facing::AsSpawned;
  /// Shows the node "objFx", if there is one, while hits may land.
  bool hasStrikeFx = false;
  bool removesKiBlasts = true;
  /// Answers a beam struggle's question whether it reaches the opponent.
  bool tellsReach = false;
};

/// A skill that finds its victims by itself: every frame it searches an area, removes the ki blasts there,
/// and deals its string of hits to the bodies.
class CastSkill : public StrikeSkill {
 public:
  bool CanHitOppenent() override;
  void Load(TemplateReader& reader) override;

 protected:
  CastSkill(const CastRules& cast, const StrikeRules& strike) : StrikeSkill(strike), rules_(cast) {}

  void SetUp() override;
  void Strike() override;
  void OnDisable() override;

  virtual Contacts Query() const;
  virtual void Meet(const Contact& contact);
  virtual void MeetBody(BaseCharacter& victim, const Contact& contact);

  Contacts BoxAt(Vec2 centre, Vec2 size) const { return Physics::OverlapBox(centre, size, 0, Targets()); }
  static bool HoldsBody(const Contacts& contacts);

  /// Into the opponent's column, at a fixed height.
  void PutHitPointOnOpponent() const;
  /// Flashes the owner, takes the skill along by as much, and shows the strike.
  void FlashWithOwner(float distance);

  Handle<Node> tfSkill;
  Handle<BoxCollider> boxHit;
  float height = 0;

 private:
  const CastRules rules_;
  Handle<Node> objFx;
};

}  // namespace ink
