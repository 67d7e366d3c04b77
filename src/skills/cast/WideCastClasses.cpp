/*
 * Four cast skills that reach far beyond a fist: a unit in the opponent's column, a bolt, a stream
 * across the view and a burst round the owner. Where a skill has its own nodes or numbers, Load
 * takes them from the template. SetUp then readies the stage for one use, and the hooks called
 * during the move read node positions afresh, so what is struck follows the nodes. Timers,
 * counters and unit positions are put back in SetUp, because an object that is used again would
 * otherwise start where it left off.
 */
#include "fight/BaseCharacter.h"
#include "fight/arena/Arena.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/effects/Lightning.h"
#include "platform/scene/TemplateReader.h"
#include "skills/cast/CastParts.h"
#include "skills/cast/CastSkill.h"
#include "skills/strike/Staging.h"

namespace ink {

/// A unit appears in the opponent's column and strikes on a beat, whether or not anybody is there. Meanwhile
/// no ki blast comes near the owner.
class ZorvFalder : public CastSkill {
 public:
  ZorvFalder()
      : CastSkill({.area = HitArea::Own, .facing = Facing::Mirrored, .removesKiBlasts = false},
                  {.countAttribute = "totalHit",
                   .until = HitsUntil::Counted,
                   .normalFx = HitFx::None,
                   .endFx = HitFx::None}) {
    series.hitTimer = 0;
  }

  void Load(TemplateReader& reader) override {
    CastSkill::Load(reader);
    reader.Bind("tfUnit", tfUnit);
    skeUnit.Load(reader, "skeUnit", "anim");
    reader.Require("sizeBoxAttack", sizeBoxAttack);
    reader.Read("timeStartAttack", timeStartAttack);
    reader.Read("isClearTracks", isClearTracks);
    reader.Read("fxNum", fxNum);
  }

 private:
  static constexpr float kWardRadius = 80;
  static constexpr int kFxScatter = 20;

  void SetUp() override {
    CastSkill::SetUp();
    // The column is chosen once: the unit takes the opponent's x of this moment at world height 0,
    // and nothing here moves it later, so an opponent who walks away can leave the box.
    tfUnit->SetWorldPosition({Opponent().Position().x, 0});
    skeUnit.Play();
    lastHitTimer = 0;
    _fxCount = 0;
  }

  // The ward comes before the time checks, so ki blasts are cancelled on every call and not just
  // on the beat. A beat needs both times to be reached: with timeStartAttack 1 and hitTimer 0.25,
  // the first comes no earlier than 1 and the next no earlier than 0.25 after it.
  void Strike() override {
    for (const Contact& contact : Physics::OverlapCircle(GetNode().WorldPosition(), kWardRadius, Targets())) {
      CancelKiBlast(contact);
    }
    if (!HasReached(timeStartAttack) || !HasReached(lastHitTimer + series.hitTimer)) return;
    // Takes the actual time, not the time that was due, so a late frame shifts the later beats
    // instead of causing two in a row.
    lastHitTimer = static_cast<float>(_runTime);
    // Only the first fxNum beats show an effect; with 5, the sixth still strikes but shows
    // nothing. The effect is placed by the opponent and not by the box, so it appears even on a
    // miss.
    if (++_fxCount <= fxNum) {
      const Vec2 scatter{Random::Cosmetic().Range(-kFxScatter, kFxScatter), 0};
      Hits::ShowFx(*owner, hitData.hitFx, Opponent().Position() + scatter);
    }
    CastSkill::Strike();
  }

  Contacts Query() const override { return BoxAt(tfUnit->WorldPosition(), sizeBoxAttack); }

  void MeetBody(BaseCharacter& victim, const Contact& contact) override {
    Deal(series.Count(), victim, contact.node->WorldPosition());
  }

  void OnDealt(Blow blow) override {
    // Without isClearTracks the figure plays on after the end hit.
    if (blow == Blow::End && isClearTracks) skeUnit.Stop();
  }

  Handle<Node> tfUnit;
  SkillFigure skeUnit;
  Vec2 sizeBoxAttack{0};
  float timeStartAttack = 0;
  bool isClearTracks = false;
  int fxNum = 5;
  float lastHitTimer = 0;
  int _fxCount = 0;
};
INK_COMPONENT(ZorvFalder);

/// Lightning from "startPoint" to "endPoint", which hits along its whole path.
class SkillLighNight : public CastSkill {
 public:
  SkillLighNight()
      : CastSkill({.area = HitArea::Own}, {.hits = kZorvHits,
                                           .order = HitOrder::TallyThenFinish,
                                           .hasOneHit = true,
                                           .normalFx = HitFx::OfEndHit}) {}

  void Load(TemplateReader& reader) override {
    CastSkill::Load(reader);
    reader.Require("height", height);
    reader.Bind("startPoint", startPoint);
    reader.Bind("endPoint", endPoint);
    reader.Bind("lightningBoltPath", lightningBoltPath);
  }

  // Looks 2000 units straight ahead of startPoint, wherever endPoint is, so the answer does not
  // depend on the bolt's present length.
  bool CanHitOppenent() override {
    return HoldsBody(Along(startPoint->WorldPosition() + startPoint->Right() * kSight));
  }

 private:
  static constexpr float kSight = 2000;

  void SetUp() override { lightningBoltPath->SetEnabled(true); }

  void OnDisable() override {
    CastSkill::OnDisable();
    if (lightningBoltPath) lightningBoltPath->SetEnabled(false);
  }

  Contacts Query() const override { return Along(endPoint->WorldPosition()); }

  // The box is centred halfway and as long as the distance: from (0, 0) to (300, 0) it is centred
  // on (150, 0) and 300 wide. Its angle comes from startPoint alone, so `end` has to lie on the
  // line of startPoint's right for the box to cover the path.
  Contacts Along(Vec2 end) const {
    const Vec2 start = startPoint->WorldPosition();
    return Physics::OverlapBox((start + end) * 0.5f, {glm::distance(start, end), height},
                               startPoint->WorldRotation(), Targets());
  }

  Handle<Node> startPoint;
  Handle<Node> endPoint;
  Handle<Lightning> lightningBoltPath;
};
INK_COMPONENT(SkillLighNight);

/// Fills the view. Its nodes "tfUnit" stream across and come round again at another height.
class UltraYelvan : public CastSkill {
 public:
  UltraYelvan()
      : CastSkill({.facing = Facing::Mirrored}, {.order = HitOrder::TallyThenFinish,
                                                 .until = HitsUntil::Disabled,
                                                 .delayAttribute = "delayHit",
                                                 .fxAtVictim = true}) {}

  void Load(TemplateReader& reader) override {
    CastSkill::Load(reader);
    reader.Read("speed", speed);
    reader.BindAll("tfUnit", tfUnits);
    // Index i here belongs to index i of tfUnits; SetUp relies on the two lists matching.
    for (const Node* unit : tfUnits) cachePosUnits.push_back(unit->Position());
  }

 private:
  static constexpr float kHalfLap = 530;
  static constexpr int kLowest = -90;
  static constexpr int kHighest = 50;

  void SetUp() override {
    CastSkill::SetUp();
    GetNode().SetWorldPosition(Arena::I().GetCamera().ShownRect().Center());
    for (size_t i = 0; i < tfUnits.size(); ++i) tfUnits[i]->SetPosition(cachePosUnits[i]);
  }

  void Advance() override {
    for (Node* unit : tfUnits) {
      Vec2 position = unit->Position() + Direction(unit->Rotation()) * speed * Time::Delta();
      // Only the right edge is tested, so a unit has to head towards positive local x to come
      // round. One that gets to 533 restarts at exactly -530, and the 3 units of overshoot are
      // dropped.
      if (position.x > kHalfLap) position = {-kHalfLap, Random::Cosmetic().Range(kLowest, kHighest)};
      unit->SetPosition(position);
    }
  }

  std::vector<Handle<Node>> tfUnits;
  std::vector<Vec2> cachePosUnits;
  float speed = 0;
};
INK_COMPONENT(UltraYelvan);

/// A burst around the owner that deals one hit's damage in fifths, and what is left over with the end hit.
class UltraMarrick : public CastSkill {
 public:
  UltraMarrick()
      : CastSkill({.area = HitArea::CircleAroundOwner, .tellsReach = true},
                  {.hits = kUltimateHits,
                   .hitCount = kShares,
                   .hasNormalHit = false,
                   .order = HitOrder::TallyThenFinish,
                   .delayAttribute = "delay",
                   .normalFx = HitFx::OfEndHit}) {}

 private:
  static constexpr int kShares = 5;
  static constexpr float kZoom = 100;

  // It is the base damage that is shared out: the victim scales each hit by the owner's level and rank.
  void GetHitData() override {
    CastSkill::GetHitData();
    // The share has to be taken before the remainder overwrites hitData. With 103 damage each
    // normal hit gets 20 and the end hit 3, which makes 5 * 20 + 3 = 103. Below 5 the shares are 0
    // and the end hit carries everything.
    hitNormal = Hits::Pinning(hitData, hitData.dame / kShares);
    hitData.dame %= kShares;
  }

  void SetUp() override {
    if (Staging::IsPlayer(*owner)) Arena::I().GetCamera().ShowP1(kZoom);
  }

  void OnDelayOver() override {
    // Has the same condition as SetUp, so that a skill of the other fighter does not reset a
    // camera it never moved.
    if (Staging::IsPlayer(*owner)) Arena::I().GetCamera().ResetShow();
  }

  void OnDealt(Blow) override { owner->PlaySound(hitData.hitSound); }
};
INK_COMPONENT(UltraMarrick);

}  // namespace ink
