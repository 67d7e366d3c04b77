#include "fight/BaseCharacter.h"
#include "skills/direct/DirectHitSkill.h"
#include "skills/strike/Staging.h"

namespace ink {

using enum SkillPlace;

/// Closes in and juggles the opponent.
struct ZorvTolvar : DirectHitSkill {
  ZorvTolvar()
      : DirectHitSkill({.hits = kUltimateHits, .flashTo = 10, .place = AtOpponent, .nudges = true}) {}
};
INK_COMPONENT(ZorvTolvar);

/// A picture on the opponent that shows the hits by itself.
struct ZorvQuenrith : DirectHitSkill {
  ZorvQuenrith()
      : DirectHitSkill(
            {.hasDelay = true, .place = AtOpponent, .normalFx = HitFx::None, .endFx = HitFx::None}) {}
};
INK_COMPONENT(ZorvQuenrith);

/// Hits from afar, at once.
struct ZorvMorvane : DirectHitSkill {
  ZorvMorvane() : DirectHitSkill(DirectHitRules{}) {}
};
INK_COMPONENT(ZorvMorvane);

/// Hits from afar, after a wait.
struct ZorvSarvik : DirectHitSkill {
  ZorvSarvik() : DirectHitSkill({.hasDelay = true, .endFx = HitFx::ByRank}) {}
};
INK_COMPONENT(ZorvSarvik);

/// Evenly spaced hits from afar; the move lasts out its time.
struct ZorvBardun : DirectHitSkill {
  ZorvBardun() : DirectHitSkill({.order = HitOrder::Counted, .endsMove = EndsMove::Never}) {}
};
INK_COMPONENT(ZorvBardun);

/// Juggles the opponent with something that the owner holds.
struct ZorvSolvey : DirectHitSkill {
  ZorvSolvey()
      : DirectHitSkill(
            {.hasDelay = true, .flashTo = 100, .place = OnOwner, .nudges = true, .endFx = HitFx::ByRank}) {}
};
INK_COMPONENT(ZorvSolvey);

/// A close flurry with something that the owner holds.
struct ZorvDovric : DirectHitSkill {
  ZorvDovric() : DirectHitSkill({.hasDelay = true, .flashTo = 40, .place = OnOwner, .returnsAfter = 1.5f}) {}
};
INK_COMPONENT(ZorvDovric);

/// Closes in, waits, and juggles the opponent.
struct ZorvArdwin : DirectHitSkill {
  ZorvArdwin() : DirectHitSkill({.hasDelay = true, .flashTo = 30, .place = AtOpponent, .nudges = true}) {}
};
INK_COMPONENT(ZorvArdwin);

/// A close burst that is over in a second.
struct PhiTieuSarvik : DirectHitSkill {
  PhiTieuSarvik()
      : DirectHitSkill({.hasDelay = true,
                        .flashTo = 40,
                        .normalFx = HitFx::None,
                        .endFx = HitFx::None,
                        .returnsAfter = 1}) {}
};
INK_COMPONENT(PhiTieuSarvik);

/// Hits from afar, after a wait.
struct UltimateQuenrith : DirectHitSkill {
  UltimateQuenrith() : DirectHitSkill({.hasDelay = true, .endFx = HitFx::ByRank}) {}
};
INK_COMPONENT(UltimateQuenrith);

/// Hits from afar, at once.
struct UltimateSolvey : DirectHitSkill {
  UltimateSolvey() : DirectHitSkill(DirectHitRules{}) {}
};
INK_COMPONENT(UltimateSolvey);

/// Something rises on the opponent, and hits after a wait.
struct UltimateKeldor : DirectHitSkill {
  UltimateKeldor() : DirectHitSkill({.hasDelay = true, .place = UprightAtOpponent}) {}
};
INK_COMPONENT(UltimateKeldor);

/// A picture on the opponent that shows the hits by itself.
struct UltimateArdwin : DirectHitSkill {
  UltimateArdwin()
      : DirectHitSkill(
            {.hasDelay = true, .place = AtOpponent, .normalFx = HitFx::None, .endFx = HitFx::None}) {}
};
INK_COMPONENT(UltimateArdwin);

/// Something rises on the opponent, and hits at once.
struct UltimateBardun : DirectHitSkill {
  UltimateBardun() : DirectHitSkill({.place = UprightAtOpponent}) {}

  void SetUp() override {
    DirectHitSkill::SetUp();
    GetNode().SetScale(1);
  }
};
INK_COMPONENT(UltimateBardun);

/// The owner passes through the opponent, who is then juggled.
struct ZorvSennova : DirectHitSkill {
  static constexpr float kOvershoot = 50;

  ZorvSennova() : DirectHitSkill({.hits = kUltimateHits, .place = AtOpponent, .nudges = true}) {}

  void SetUp() override {
    const Rect stage = Staging::InnerStage();
    const Vec2 beyond = Opponent().Position() + owner->GetOpDirection() * kOvershoot;
    owner->SetPosition(glm::clamp(beyond, stage.min, stage.max));
    DirectHitSkill::SetUp();
  }
};
INK_COMPONENT(ZorvSennova);

}  // namespace ink
