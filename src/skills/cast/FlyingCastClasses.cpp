/*
 * Moves strikes through the stage, where the search area travels or a falling or probing node
 * does. Three skills share `FlyingSkill`, which supplies the step for a frame; their `Strike`
 * decides whether to take it and then lets `CastSkill::Strike` search from the new place. The
 * other two move a child node, one in `Advance` and one as a probe that must find a body before
 * the strike starts. State from an earlier use is reset in `SetUp`, and extra nodes are hidden
 * again in `OnDisable`.
 */
#include <limits>

#include "fight/BaseCharacter.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"
#include "skills/cast/CastParts.h"
#include "skills/cast/CastSkill.h"
#include "skills/strike/Staging.h"

namespace ink {

/// A skill whose own node travels at `moveSpeed`, until its end hit or its time is up.
class FlyingSkill : public CastSkill {
 public:
  void Load(TemplateReader& reader) override {
    CastSkill::Load(reader);
    reader.Read("moveSpeed", moveSpeed);
  }

 protected:
  // The subclasses below replace `SetUp` without calling `CastSkill::SetUp`. That loses nothing
  // while `facing` stays `AsSpawned`, but another facing would have no effect on them.
  explicit FlyingSkill(const CastRules& rules)
      : CastSkill(rules, {.hits = kUltimateHits,
                          .hitCount = 5,
                          .order = HitOrder::TallyThenFinish,
                          .hasTimeout = true,
                          .raisesEvents = true}) {}

  /// Where this frame's flight along `direction` ends.
  Vec2 Ahead() const { return GetNode().WorldPosition() + direction * moveSpeed * Time::Delta(); }

  Vec2 direction{0};

 private:
  // Units a second if `direction` has length one: at 500, a frame of 0.02 seconds moves the skill
  // by 10.
  float moveSpeed = 500;
};

/// A box that flies at the opponent, halts while anything is in it, and meanwhile shakes the opponent
/// upwards.
class ZorvTolvar2 : public FlyingSkill {
 public:
  ZorvTolvar2() : FlyingSkill({.area = HitArea::Own, .removesKiBlasts = false}) {}

  void Load(TemplateReader& reader) override {
    FlyingSkill::Load(reader);
    reader.Require("size", size);
  }

 private:
  static constexpr float kShake = 10;
  static constexpr float kLeastLift = 3;
  static constexpr float kMostLift = 5;

  void SetUp() override {
    // Taken once, so the box flies straight on and does not follow an opponent who moves away.
    direction = Normalized(Opponent().Position() - GetNode().WorldPosition());
    reachTarget = false;
  }

  void Strike() override {
    // Reads and clears the flag that `Meet` set in the frame before. A contact found in frame 5
    // halts the box in frame 6; if frame 6 finds nothing, it flies again in frame 7.
    if (!std::exchange(reachTarget, false)) GetNode().SetWorldPosition(Ahead());
    CastSkill::Strike();
  }

  Contacts Query() const override { return BoxAt(GetNode().WorldPosition(), size); }

  void Meet(const Contact& contact) override {
    // Set before the contact is sorted into blast or body, so a ki blast halts the box too.
    reachTarget = true;
    MoveOpponentUp();
    CastSkill::Meet(contact);
  }

  void MoveOpponentUp() const {
    const Vec2 lifted =
        Opponent().Position() + Vec2{Random::Range(-kShake, kShake), Random::Range(kLeastLift, kMostLift)};
    // A shake that would leave the inner stage is dropped whole, not clamped, so the opponent then
    // stays put for that contact.
    if (Staging::IsInside(Staging::InnerStage(), lifted)) Opponent().SetPosition(lifted);
  }

  Vec2 size{0};
  bool reachTarget = false;
};
INK_COMPONENT(ZorvTolvar2);

/// Rises from where the opponent stands, and carries it up: to the sky, or by `lift` to keep it in view.
class UltimateTolvar : public FlyingSkill {
 public:
  UltimateTolvar() : FlyingSkill({.area = HitArea::Circle}) { direction = {0, 1}; }

  void Load(TemplateReader& reader) override {
    FlyingSkill::Load(reader);
    reader.Read("lift", lift_);
  }

 private:
  void SetUp() override {
    GetNode().SetWorldPosition(Opponent().Position());
    top_ = Opponent().Position().y + lift_;
    isCarrying_ = false;
  }

  void Strike() override {
    // A step that would pass the top is left out, not shortened. From an opponent at y 40 with
    // `lift` 100 the top is 140; at 135, a step of 10 would reach 145, so the skill stays at 135.
    if (Ahead().y <= top_ && Staging::IsInside(Staging::InnerStage(), Ahead())) {
      GetNode().SetWorldPosition(Ahead());
      isCarrying_ = true;
    }
    // The flag stays set after the rise has stopped, so the opponent is still held at the top. If
    // no step was possible, it is not held at all.
    if (isCarrying_) Staging::Hold(Opponent(), GetNode().WorldPosition());
    CastSkill::Strike();
  }

  // Infinite unless the template sets it: `top_` is then infinite too, and the inner stage alone
  // ends the rise.
  float lift_ = std::numeric_limits<float>::infinity();
  float top_ = 0;
  bool isCarrying_ = false;
};
INK_COMPONENT(UltimateTolvar);

/// A ball that flies until its first hit, and bursts there ("objHit").
class UltimateBrisko : public FlyingSkill {
 public:
  UltimateBrisko() : FlyingSkill({.area = HitArea::Circle, .removesKiBlasts = false}) {}

  void Load(TemplateReader& reader) override {
    FlyingSkill::Load(reader);
    reader.Bind("objHit", objHit);
    objHit->SetActive(false);
  }

 private:
  void SetUp() override { direction = owner->GetOpDirection(); }

  void Strike() override {
    // The first hit dealt stops the flight for good, so the later hits land where the ball burst.
    if (series.Dealt() == 0) GetNode().SetWorldPosition(Ahead());
    CastSkill::Strike();
  }

  void OnDealt(Blow blow) override {
    if (blow == Blow::Normal) objHit->SetActive(true);
  }

  void OnDisable() override {
    if (objHit) objHit->SetActive(false);
    CastSkill::OnDisable();
  }

  Handle<Node> objHit;
};
INK_COMPONENT(UltimateBrisko);

/// Something, "tfHit", falls on the opponent from high above.
class UltraOstrel : public CastSkill {
 public:
  UltraOstrel()
      : CastSkill({.facing = Facing::Upright},
                  {.order = HitOrder::TallyThenFinish, .until = HitsUntil::Disabled, .hasOneHit = true}) {}

  void Load(TemplateReader& reader) override {
    CastSkill::Load(reader);
    reader.Bind("tfHit", tfHit);
    reader.Require("speed", speed);
    reader.Read("slowWhenHit", slowWhenHit);
    reader.Read("slowSpeed", slowSpeed);
    tfHit->SetActive(false);
  }

 private:
  // Sets the warning time: with `tfHit` upright and a `speed` of 400, the fall to the opponent's
  // position takes half a second.
  static constexpr Vec2 kAbove{0, 200};

  void SetUp() override {
    CastSkill::SetUp();
    // The last use may have ended at `slowSpeed`, so the full speed is put back.
    _currentSpeed = speed;
    tfHit->SetWorldPosition(Opponent().Position() + kAbove);
    tfHit->SetActive(true);
  }

  void Advance() override {
    tfHit->SetWorldPosition(tfHit->WorldPosition() - tfHit->Up() * _currentSpeed * Time::Delta());
  }

  void MeetBody(BaseCharacter& victim, const Contact& contact) override {
    // Reached for bodies only; a ki blast that `Meet` cancels does not slow the fall. The lower
    // speed lasts until the next `SetUp`.
    if (slowWhenHit) _currentSpeed = slowSpeed;
    CastSkill::MeetBody(victim, contact);
  }

  void OnDisable() override {
    CastSkill::OnDisable();
    if (tfHit) tfHit->SetActive(false);
  }

  Handle<Node> tfHit;
  float speed = 0;
  bool slowWhenHit = false;
  float slowSpeed = 0;
  float _currentSpeed = 0;
};
INK_COMPONENT(UltraOstrel);

/// A probe, "objFxMove", runs ahead of the owner; where it finds the opponent the strike, "tfSkill", breaks
/// out.
class UltraVelk : public CastSkill {
 public:
  UltraVelk()
      : CastSkill({.area = HitArea::BoxAtHitPoint, .facing = Facing::Upright},
                  {.until = HitsUntil::Counted,
                   .hasCustomIntervals = true,
                   .endsMove = EndsMove::UnlessWaiting,
                   .fxAtVictim = true}) {}

  void Load(TemplateReader& reader) override {
    CastSkill::Load(reader);
    reader.Bind("objFxMove", objFxMove);
    reader.BindOptional("objTu", objTu);
    reader.Read("delayFxMove", delayFxMove);
    reader.Require("speed", speed);
    eulerSkillFlip.Load(reader);
    sounds_.Load(reader);
    Hide();
  }

 private:
  static constexpr Vec2 boxMoveSize{10, 100};

  void SetUp() override {
    CastSkill::SetUp();
    Staging::MirrorByFacing(*objFxMove, *owner);
    objFxMove->SetPosition(Vec2(0));
    if (objTu) eulerSkillFlip.Apply(*objTu, owner->Flip());
    _moveVector = owner->Right();
    sounds_.Start();
  }

  void Strike() override {
    sounds_.Strike();
    // The order of the tests matters. Until a hit has been dealt, the probe moves and searches
    // again in each call; after that `OnMoveFx` is skipped, and the hit point stays where it was
    // last put.
    if (HasReached(delayFxMove) && (series.Dealt() > 0 || OnMoveFx())) CastSkill::Strike();
  }

  /// Moves the probe on, and answers whether it has found the opponent.
  bool OnMoveFx() {
    objFxMove->SetWorldPosition(objFxMove->WorldPosition() + _moveVector * speed * Time::Delta());
    const Contacts met = BoxAt(objFxMove->WorldPosition(), boxMoveSize);
    // This search does not go through `Meet`, so the blasts in the probe's way have to be
    // cancelled here.
    for (const Contact& contact : met) CancelKiBlast(contact);
    const bool isFound = HoldsBody(met);
    // Also what first shows the probe, which `Hide` left inactive and `SetUp` only puts in place.
    objFxMove->SetActive(!isFound);
    if (isFound) {
      // Has to happen before `CastSkill::Strike`, whose box is centred on `tfSkill`.
      PutHitPointOnOpponent();
      tfSkill->SetActive(true);
    }
    return isFound;
  }

  void OnDisable() override {
    CastSkill::OnDisable();
    Hide();
  }

  void Hide() const {
    // Both handles are empty until `Load` has bound them, hence the tests.
    if (objFxMove) objFxMove->SetActive(false);
    if (tfSkill) tfSkill->SetActive(false);
  }

  Handle<Node> objFxMove;
  Handle<Node> objTu;
  float delayFxMove = 0;
  float speed = 0;
  FlipTurn eulerSkillFlip;
  CastSounds sounds_;
  Vec2 _moveVector{0};
};
INK_COMPONENT(UltraVelk);

}  // namespace ink
