/*
 * Runs a striking skill according to its rules. The constructor takes the defaults, Load lets the
 * template override them, and StartSkill fetches the hits and resets what belongs to one use.
 * Update then drives the clock, the delay, the strikes and the timeout in that order. A subclass
 * passes its blows to Deal, which hurts the victim and may end the move. `_isInit` tells whether
 * the skill is under way, and the steps after a hit depend on it.
 */
#include "skills/strike/StrikeSkill.h"

#include "fight/BaseCharacter.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

void ReadHitName(const TemplateReader& reader, std::string_view attribute, HitDataIndexName& name) {
  // NONE means that the rules offer no default, so the template must name the hit; otherwise the
  // default stands when the attribute is absent.
  if (name == HitDataIndexName::NONE) return reader.Require(attribute, name);
  reader.Read(attribute, name);
}

}  // namespace

StrikeSkill::StrikeSkill(const StrikeRules& rules)
    : delay(rules.delay), rules_(rules), hitName(rules.hits.end), hitNormalName(rules.hits.normal) {
  series.order = rules.order;
  series.hitCount = rules.hitCount;
}

void StrikeSkill::Load(TemplateReader& reader) {
  BaseSkill::Load(reader);
  ReadHitName(reader, "hitName", hitName);
  if (rules_.hasNormalHit) ReadHitName(reader, "hitNormalName", hitNormalName);
  if (rules_.order != HitOrder::Single) LoadSeries(reader);
  if (!rules_.delayAttribute.empty()) reader.Read(rules_.delayAttribute, delay);
  if (rules_.hasTimeout) reader.Require("timeLeft", timeLeft);
  if (rules_.endsMove == EndsMove::UnlessWaiting) reader.Read("isWaitEndSkill", isWaitEndSkill);
}

void StrikeSkill::LoadSeries(const TemplateReader& reader) {
  reader.Read(rules_.countAttribute, series.hitCount);
  reader.Read("hitTimer", series.hitTimer);
  if (rules_.hasOneHit && reader.Get("isOneHit", false)) series.order = HitOrder::Single;
  if (rules_.hasCustomIntervals && reader.Get("useHitTimerCustom", false)) {
    reader.Read("hitTimerCustom", series.hitTimerCustom);
    // An empty list would silently fall back to `hitTimer`, although the template asked for its
    // own intervals.
    if (series.hitTimerCustom.empty()) reader.Fail("needs at least one interval in \"hitTimerCustom\"");
  }
}

void StrikeSkill::StartSkill(BaseCharacter& owner_) {
  BaseSkill::StartSkill(owner_);
  // Fresh copies at every start: what an override of GetHitData changes does not pile up from one
  // use to the next.
  GetHitData();
  series.Restart();
  _runTime = 0;
  timeDelay = delay;
  _coolDown.reset();
  if (rules_.hasTimeout) EndMoveAfter(timeLeft + kTimeoutGrace);
  isEndSkill = false;
  _isInit = true;
  // Comes after the resets and after `_isInit` is set, so a countdown or an end of the move that
  // SetUp asks for is not wiped out.
  SetUp();
  if (rules_.raisesEvents) startEvent.Raise();
}

void StrikeSkill::GetHitData() {
  hitData = Hits::Of(*owner, hitName);
  if (rules_.hasNormalHit) hitNormal = Hits::Of(*owner, hitNormalName);
}

void StrikeSkill::OnDisable() {
  _isInit = false;
  if (rules_.raisesEvents) endEvent.Raise();
}

void StrikeSkill::Update() {
  const float dt = Time::Delta();
  if (!_isInit || dt == 0) return;
  _runTime += dt;
  Advance();
  if (timeDelay > Time::kTolerance) {
    // The frame that uses up the delay does not strike; the first try comes a frame later. The
    // return also holds back the timeout: a delay of 1 and a `timeLeft` of 3 end the move after
    // about 4.2 seconds.
    if ((timeDelay -= dt) <= Time::kTolerance) OnDelayOver();
    return;
  }
  // Guarded, so that the move times out even if every try fails.
  if (HasHitsLeft()) Guarded(TypeName(), [this] { Strike(); });
  if (_coolDown && (*_coolDown -= dt) <= Time::kTolerance) EndMove();
}

bool StrikeSkill::HasHitsLeft() const {
  if (rules_.until == HitsUntil::Counted) return series.Dealt() < series.hitCount;
  return rules_.until == HitsUntil::Disabled || !isEndSkill;
}

void StrikeSkill::Deal(Blow blow, BaseCharacter& victim, Vec2 position) {
  if (blow == Blow::None) return;
  const bool isEnd = blow == Blow::End;
  // Noted before the hit, since OnGetHit may already send the skill back to the pool.
  if (isEnd) isEndSkill = true;
  victim.OnGetHit(isEnd ? hitData : hitNormal, position);
  Hits::ShowFx(*owner, FxOf(blow), rules_.fxAtVictim ? victim.Position() : position);
  if (!_isInit) return;
  OnDealt(blow);
  if (isEnd && EndHitEndsMove()) EndMove();
}

const Template* StrikeSkill::FxOf(Blow blow) const {
  const HitData& hit = blow == Blow::End ? hitData : hitNormal;
  switch (blow == Blow::End ? rules_.endFx : rules_.normalFx) {
    case HitFx::Plain: return hit.hitFx;
    case HitFx::ByRank: return hit.FxAtRank(owner->rankUp);
    case HitFx::OfEndHit: return hitData.hitFx;
    case HitFx::None: break;
  }
  return nullptr;
}

bool StrikeSkill::EndHitEndsMove() const {
  if (rules_.endsMove == EndsMove::WithCustomIntervals) return !series.hitTimerCustom.empty();
  return rules_.endsMove != EndsMove::Never && !isWaitEndSkill;
}

void StrikeSkill::EndMove() const {
  // Keeps a move that is already over from being reported again, for instance when a strike and
  // the timeout end it in the same frame.
  if (_isInit) Report(SuperSkillReloadParam::Ended());
}

bool StrikeSkill::HasReached(float seconds) const { return _runTime >= seconds - Time::kTolerance; }

BaseCharacter& StrikeSkill::Opponent() const { return owner->Opponent(); }

}  // namespace ink
