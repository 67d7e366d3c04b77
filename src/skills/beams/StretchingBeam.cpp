/*
 * Grows a beam from its start point and strikes the bodies along it. Each Update changes the
 * length by the beam's own speed less the opponent's push, moves the tip, fits the collider and
 * line, and then looks for contacts. OnBodyContact decides what a touch does, with CountHitIfDue
 * to space the hits. A length pushed down to 0 is reported as a lost struggle.
 */
#include "skills/beams/StretchingBeam.h"

#include <limits>

#include "fight/BaseCharacter.h"
#include "fight/body/HitboxArea.h"
#include "platform/base/Time.h"
#include "platform/effects/LineRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TemplateReader.h"
#include "skills/beams/BeamShape.h"

namespace ink {
namespace {

/// Units of length that one unit of strength gains in a second.
constexpr float kGrowth = 3;
/// The tip of a growing beam stays this far inside its collider.
constexpr float kTipInset = 1;
/// Longer than any stage.
constexpr float kFullReach = 2000;

}  // namespace

void StretchingBeam::Load(TemplateReader& reader) {
  BaseSkill::Load(reader);
  reader.Bind("startPoint", startPoint);
  reader.BindOptional("midPoint", midPoint);
  reader.Bind("endPoint", endPoint);
  reader.BindOptional("lineRenderer", lineRenderer);
  reader.BindOwn(boxCollider2D);
  reader.Require("height", height);
  reader.Read("moveSpeed", moveSpeed);
  reader.Read("slowWhenHit", slowWhenHit);
  reader.Read("slowSpeed", slowSpeed);
  reader.Read("hitCount", hitCount);
  reader.Read("isOneHit", isOneHit);
  reader.Read("hitStopMove", hitStopMove);
  reader.Read("hitdataIndexName", hitdataIndexName);
  reader.Read("hitDataIndexNameNormal", hitDataIndexNameNormal);
  reader.Read("hitTimer", hitTimer);
  if (reader.Get("useHitTimerCustom", false)) reader.Require("hitTimerCustom", hitTimerCustom);
  endPointStart = endPoint->Position();
}

void StretchingBeam::OnDisable() {
  // Puts the tip back, because StartSkill measures the first length from wherever the tip lies.
  if (endPoint) endPoint->SetPosition(endPointStart);
}

void StretchingBeam::StartSkill(BaseCharacter& owner_) {
  BaseSkill::StartSkill(owner_);
  Aim();
  hitData = owner_.GetHitData(hitdataIndexName);
  hitNormal = owner_.GetHitData(hitDataIndexNameNormal);
  oppSpeed = 0;
  // So far in the past that the first hit is due at once, whatever the interval.
  lastHitTime = std::numeric_limits<double>::lowest();
  hitTime = 0;
  isEndSkill = false;
  currentSpeed = moveSpeed;
  moveDirection = BeamShape::Facing(GetNode());
  currentDistance = glm::distance(startPoint->WorldPosition(), endPoint->WorldPosition());
  if (midPoint) midPoint->SetScale({1, midPoint->Scale().y});
  FitToLength();
}

void StretchingBeam::Update() {
  if (!owner || isEndSkill) return;
  Stretch();
  // Stretch may have reported the loss, so the skill is asked again whether it still runs.
  if (IsRunning()) CheckHits();
}

// The facing turns the direction round for a mirrored beam.
Vec2 StretchingBeam::Heading() const { return startPoint->Right() * moveDirection; }

void StretchingBeam::Stretch() {
  // With a speed of 10 against a push of 4 the beam gains 18 units a second; with 4 against 10 it
  // loses 18.
  currentDistance += Time::Delta() * (currentSpeed - oppSpeed) * kGrowth;
  // A push counts for one frame, so the beam grows freely again once nobody renews it.
  oppSpeed = 0;
  // With hitStopMove, the tip stays where it was when the first hit was counted.
  if (!hitStopMove || hitTime == 0) {
    const float reach = moveSpeed > 0 ? currentDistance - kTipInset : currentDistance;
    endPoint->SetWorldPosition(startPoint->WorldPosition() + Heading() * reach);
  }
  FitToLength();
  if (currentDistance <= 0) Report(SuperSkillReloadParam::Lost());
}

void StretchingBeam::FitToLength() {
  BeamShape::FitBox(*boxCollider2D, currentDistance);
  if (lineRenderer) BeamShape::FitLine(*lineRenderer, *startPoint, *endPoint);
}

void StretchingBeam::CheckHits() {
  const Vec2 from = startPoint->WorldPosition();
  const Vec2 to = endPoint->WorldPosition();
  // Measured up to the tip, not to currentDistance, which may be longer.
  const Vec2 size{glm::distance(from, to), height};
  for (const Contact& contact :
       Physics::OverlapBox(Lerp(from, to, 0.5f), size, startPoint->WorldRotation(), Targets())) {
    if (CancelKiBlast(contact)) continue;
    BaseCharacter* victim = HitboxArea::VictimOf(contact);
    if (!victim) continue;
    // Sets the speed instead of reducing it, so further frames of contact do not slow the beam any
    // more.
    if (slowWhenHit) currentSpeed = slowSpeed;
    OnBodyContact(*victim, contact.point);
  }
}

bool StretchingBeam::HasWaited(float interval) const { return Time::Now() - lastHitTime > interval; }

// Answering true uses the hit up: it is counted and the wait starts again. With custom waits of
// 0.5, 0.3 and 0.2, the second hit waits 0.3, the third 0.2, and later ones keep to the last
// entry.
bool StretchingBeam::CountHitIfDue() {
  const auto next = static_cast<size_t>(hitTime);
  if (!HasWaited(hitTimerCustom.empty() ? hitTimer
                                        : hitTimerCustom[std::min(next, hitTimerCustom.size() - 1)])) {
    return false;
  }
  ++hitTime;
  lastHitTime = Time::Now();
  return true;
}

bool StretchingBeam::CanHitOppenent() {
  // The box is centred 1000 ahead, so it runs from the start point to 2000, however short the beam
  // is now.
  const Vec2 centre = startPoint->WorldPosition() + Heading() * (kFullReach / 2);
  return BeamShape::HasBody(
      Physics::OverlapBox(centre, {kFullReach, height}, startPoint->WorldRotation(), Targets()));
}

}  // namespace ink
