#include "fight/BaseCharacter.h"
#include "platform/scene/TemplateReader.h"
#include "skills/cast/CastParts.h"
#include "skills/cast/CastSkill.h"
#include "skills/strike/Staging.h"

namespace ink {
namespace {

/// Counted hits after `delayHit`, with their effects on the victim.
constexpr StrikeRules Delayed(HitsUntil until, EndsMove endsMove, bool hasCustomIntervals = true) {
  return {.until = until,
          .hasCustomIntervals = hasCustomIntervals,
          .delayAttribute = "delayHit",
          .endsMove = endsMove,
          .fxAtVictim = true};
}

constexpr StrikeRules kDelayedEvenHits = Delayed(HitsUntil::Disabled, EndsMove::Always, false);

}  // namespace

/// A box that stays as it was spawned.
struct ZorvThornel : CastSkill {
  ZorvThornel()
      : CastSkill({.area = HitArea::BoxAtHitPoint, .hasStrikeFx = true},
                  Delayed(HitsUntil::Counted, EndsMove::UnlessWaiting)) {}
};
INK_COMPONENT(ZorvThornel);

/// A box ahead of the owner that hits for as long as the move lasts.
struct UltraPirrow : CastSkill {
  UltraPirrow()
      : CastSkill({.facing = Facing::Mirrored, .hasStrikeFx = true},
                  Delayed(HitsUntil::Disabled, EndsMove::Never)) {}
};
INK_COMPONENT(UltraPirrow);

/// A box where the opponent stood.
struct ZorvDunmere : CastSkill {
  ZorvDunmere()
      : CastSkill({.facing = Facing::Mirrored, .hasStrikeFx = true},
                  Delayed(HitsUntil::Disabled, EndsMove::UnlessWaiting)) {}

  void SetUp() override {
    CastSkill::SetUp();
    GetNode().SetWorldPosition(Opponent().Position());
  }
};
INK_COMPONENT(ZorvDunmere);

/// A wide circle around where it was spawned.
struct ZorvCorlan : CastSkill {
  static constexpr float kRadius = 100;

  ZorvCorlan() : CastSkill({.area = HitArea::Own}, kDelayedEvenHits) { height = kRadius; }
};
INK_COMPONENT(ZorvCorlan);

/// The owner jumps to a middle distance, and strikes the box ahead of it.
class ZorvPellow : public CastSkill {
 public:
  ZorvPellow()
      : CastSkill({.area = HitArea::BoxAtHitPoint, .facing = Facing::Mirrored, .hasStrikeFx = true},
                  Delayed(HitsUntil::Counted, EndsMove::UnlessWaiting)) {}

  void Load(TemplateReader& reader) override {
    CastSkill::Load(reader);
    sounds_.Load(reader);
  }

 private:
  static constexpr float kDistance = 120;

  void SetUp() override {
    CastSkill::SetUp();
    GetNode().SetWorldPosition(Staging::Flash(*owner, kDistance));
    sounds_.Start();
  }

  void Strike() override {
    sounds_.Strike();
    CastSkill::Strike();
  }

  CastSounds sounds_;
};
INK_COMPONENT(ZorvPellow);

/// The owner jumps to the opponent with the box in hand, and hits at once.
class ZorvDrusk2 : public CastSkill {
 public:
  ZorvDrusk2()
      : CastSkill({.hasStrikeFx = true}, {.hits = kZorvHits,
                                          .hitCount = 5,
                                          .hasCustomIntervals = true,
                                          .endsMove = EndsMove::UnlessWaiting,
                                          .fxAtVictim = true}) {}

  void Load(TemplateReader& reader) override {
    CastSkill::Load(reader);
    reader.Read("flashDelta", flashDelta);
  }

 private:
  void SetUp() override { FlashWithOwner(flashDelta); }

  float flashDelta = 0;
};
INK_COMPONENT(ZorvDrusk2);

/// A summoned figure, "skeSkill", that plays its clip `animSkill` while the box hits.
class SummonSkill : public CastSkill {
 public:
  void Load(TemplateReader& reader) override {
    CastSkill::Load(reader);
    skeSkill.Load(reader, "skeSkill", "animSkill");
  }

 protected:
  explicit SummonSkill(const StrikeRules& rules) : CastSkill({.facing = Facing::Mirrored}, rules) {}

  void SetUp() override {
    CastSkill::SetUp();
    skeSkill.Play();
  }

  SkillFigure skeSkill;
};

struct ZorvWendril : SummonSkill {
  ZorvWendril() : SummonSkill(kDelayedEvenHits) {}
};
INK_COMPONENT(ZorvWendril);

struct ZorvAmbril : SummonSkill {
  ZorvAmbril() : SummonSkill(Delayed(HitsUntil::Disabled, EndsMove::WithCustomIntervals)) {}
};
INK_COMPONENT(ZorvAmbril);

/// Hits from its first frame.
struct UltraHalvek : SummonSkill {
  UltraHalvek() : SummonSkill({.until = HitsUntil::Disabled, .fxAtVictim = true}) {}
};
INK_COMPONENT(UltraHalvek);

/// `ZorvAmbril`, with its figure, and the box, where the opponent stood.
struct UltraLusk : ZorvAmbril {
  void SetUp() override {
    ZorvAmbril::SetUp();
    skeSkill.GetNode().SetWorldPosition(Opponent().Position());
  }

  Contacts Query() const override { return BoxAt(skeSkill.GetNode().WorldPosition(), boxHit->size); }
};
INK_COMPONENT(UltraLusk);

/// Marks a node of a move's picture, and does nothing.
struct zorvTollivan : Component {};
INK_COMPONENT(zorvTollivan);

}  // namespace ink
