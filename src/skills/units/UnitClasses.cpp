/*
 * Defines missiles that differ in how they fly, when they expire and how many hits they deal.
 * SkillUnit drives them all: it calls Heading for the flight, Touch at a contact with a fighter
 * and Expires after the move.
 */
#include "fight/BaseCharacter.h"
#include "fight/arena/Arena.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"
#include "skills/strike/Hits.h"
#include "skills/units/SkillUnit.h"

namespace ink {

/// Flies straight for `timeLeft` seconds, and hits once.
class UltraSkillUnit : public SkillUnit {
 public:
  void Load(TemplateReader& reader) override {
    SkillUnit::Load(reader);
    reader.Require("timeLeft", timeLeft);
  }

 protected:
  // Asking also counts the time down, so it must be called once a frame.
  bool Expires() override { return (timeLeft -= Time::Delta()) <= Time::kTolerance; }

 private:
  float timeLeft = 0;
};
INK_COMPONENT(UltraSkillUnit);

/// Falls, and hits once or bursts on the ground.
class UltraKelvorUnit : public SkillUnit {
  Vec2 Heading() const override { return -GetNode().Up(); }

  bool Expires() override {
    const Vec2 position = GetNode().Position();
    if (position.y > Arena::I().Bounds().ground) return false;
    Hits::ShowFx(*owner, hitData.hitFx, position);
    return true;
  }
};
INK_COMPONENT(UltraKelvorUnit);

/// Flies straight and shares its damage among `hitCount` hits. It ends with the owner's fight.
class UltraSkillUnit1 : public UltraSkillUnit {
 public:
  void Load(TemplateReader& reader) override {
    UltraSkillUnit::Load(reader);
    reader.Read("slowWhenHit", slowWhenHit);
    reader.Read("slowSpeed", slowSpeed);
    reader.Read("hitCount", hitCount);
    reader.Read("hitTimer", series.hitTimer);
    series.order = HitOrder::TallyThenFinish;
    // The end hit is not part of the tally: a `hitCount` of 5 gives four normal hits and then the
    // end hit. With 1 the first touch is the end hit.
    series.hitCount = hitCount - 1;
  }

 private:
  void SetHitData(const HitData& hit) override {
    hitData = hit;
    // A damage of 100 over 5 hits becomes 20 each.
    if (hitCount > 1) hitData.dame /= hitCount;
  }

  Blow Touch() override {
    // Any touch slows the unit, even when no hit is due, and it stays slow afterwards.
    if (slowWhenHit) speed = slowSpeed;
    const Blow blow = UltraSkillUnit::Touch();
    if (blow == Blow::Normal) Log::Info("-----------------hit_{0}_{1}", series.Dealt(), Time::Now());
    if (blow == Blow::End) Log::Info("-----------------hit_end_{}", GetNode().Name());
    return blow;
  }

  // The base class is asked first, so its countdown runs whatever the owner's state.
  bool Expires() override { return UltraSkillUnit::Expires() || owner->stateID() == StateID::NullStateID; }

  bool slowWhenHit = false;
  float slowSpeed = 0;
  int hitCount = 0;
};
INK_COMPONENT(UltraSkillUnit1);

}  // namespace ink
