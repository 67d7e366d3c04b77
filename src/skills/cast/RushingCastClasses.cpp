#include "fight/BaseCharacter.h"
#include "fight/arena/Arena.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/Tween.h"
#include "skills/cast/CastSkill.h"
#include "skills/strike/Staging.h"

namespace ink {

/// The owner dashes `space` units along the skill, and deals one blow of double damage in passing.
class UltraUlmer : public CastSkill {
 public:
  UltraUlmer()
      : CastSkill({.area = HitArea::CircleAroundOwner, .tellsReach = true}, {.hits = kUltimateHits,
                                                                             .hasNormalHit = false,
                                                                             .order = HitOrder::Single,
                                                                             .endsMove = EndsMove::Never}) {}

  void Load(TemplateReader& reader) override {
    CastSkill::Load(reader);
    reader.Require("space", space);
    reader.Require("speed", speed);
    if (speed <= 0) reader.Fail("needs a \"speed\" above 0");
  }

 private:
  void SetUp() override {
    hitData = Hits::Pinning(hitData, hitData.dame * 2);
    const Vec2 target = GetTargetPos();
    const float seconds = glm::distance(GetNode().WorldPosition(), target) / speed;
    Tween::MoveWorld(GetNode(), target, seconds);
    // The skill's own tween, so that the owner stops when the move is cut short.
    Tween::Value(*this, 0, 1, seconds, [this, from = owner->Position(), target](float progress) {
      Staging::Put(*owner, Lerp(from, target, progress));
    });
    EndMoveAfter(seconds + kTimeoutGrace);
  }

  Vec2 GetTargetPos() const {
    const MapBounds map = Arena::I().Bounds();
    return glm::clamp(GetNode().WorldPosition() + GetNode().Right() * space, Vec2(map.left, map.ground),
                      Vec2(map.right, map.sky));
  }

  void OnDealt(Blow) override { owner->PlaySound(hitData.hitSound); }

  float speed = 0;
  float space = 0;
};
INK_COMPONENT(UltraUlmer);

/// The skill and its owner rush forward at `speed`, and drag the opponent along from the first hit. They go
/// on only while the skill is well inside the stage, and at least `clearance` above the ground.
class RushSkill : public CastSkill {
 public:
  void Load(TemplateReader& reader) override {
    CastSkill::Load(reader);
    reader.Require("speed", speed);
  }

 protected:
  RushSkill(float clearance, const CastRules& cast, const StrikeRules& strike)
      : CastSkill(cast, strike), clearance_(clearance) {}

  void SetUp() override { moveDirect = owner->Right(); }

 private:
  void Strike() override {
    CastSkill::Strike();
    Rect room = Staging::InnerStage();
    room.min.y += clearance_ - Staging::kMargin;
    const Vec2 position = GetNode().WorldPosition();
    if (!IsUnderWay() || !Staging::IsInside(room, position)) return;

    const Vec2 step = moveDirect * speed * Time::Delta();
    GetNode().SetWorldPosition(position + step);
    Staging::Put(*owner, owner->Position() + step);
    if (series.Dealt() > 0) Staging::Put(Opponent(), Opponent().Position() + step);
  }

  const float clearance_;
  float speed = 0;
  Vec2 moveDirect{0};
};

/// Rushes from where the owner stands, hitting all around it.
struct UltraVarrow : RushSkill {
  UltraVarrow()
      : RushSkill(
            Staging::kMargin, {.area = HitArea::CircleAroundOwner, .tellsReach = true},
            {.hits = kUltimateHits, .hitCount = 5, .order = HitOrder::TallyThenFinish, .hasTimeout = true}) {}
};
INK_COMPONENT(UltraVarrow);

/// Jumps to the opponent first, and rushes with a box.
class UltraDrusk2 : public RushSkill {
 public:
  UltraDrusk2()
      : RushSkill(kClearance, {.hasStrikeFx = true},
                  {.hits = kUltimateHits,
                   .hitCount = 5,
                   .hasCustomIntervals = true,
                   .endsMove = EndsMove::UnlessWaiting,
                   .fxAtVictim = true}) {}

  void Load(TemplateReader& reader) override {
    RushSkill::Load(reader);
    reader.Read("flashDelta", flashDelta);
  }

 private:
  static constexpr float kClearance = 25;

  void SetUp() override {
    FlashWithOwner(flashDelta);
    RushSkill::SetUp();
  }

  float flashDelta = 0;
};
INK_COMPONENT(UltraDrusk2);

}  // namespace ink
