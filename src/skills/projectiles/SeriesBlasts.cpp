/*
 * Turns the impact of a blast into a string of hits spread over time. When KiBlast::Burst has
 * struck a fighter it calls SpawnHitFx, which puts one effect on the opponent and starts a routine
 * on the owner's effect spawner. The routine strikes, pauses and repeats, then removes the effect.
 * The concrete classes choose the repeated hit, the count and the placing of the effect.
 */
#include "fight/BaseCharacter.h"
#include "fight/body/FighterEffectSpam.h"
#include "platform/base/Random.h"
#include "platform/scene/TemplateReader.h"
#include "skills/projectiles/KiBlast.h"

namespace ink {
namespace {

constexpr int kScatter = 10;
constexpr float kShortestInterval = 0.05f;
constexpr float kLongestInterval = 0.1f;
constexpr float kSparkSeconds = 2;

}  // namespace

/// A blast whose impact turns into a rapid series of hits, under the effect `hitFx`.
class SeriesBlast : public KiBlast {
 public:
  void Load(TemplateReader& reader) override {
    KiBlast::Load(reader);
    if (!hitFx.source) reader.Fail("the series of hits needs a hitFx");
  }

 protected:
  SeriesBlast(HitDataIndexName repeatedHit, int count) : repeatedHit_(repeatedHit), count_(count) {}

  virtual void Place(Node&) const {}

 private:
  void SpawnHitFx() override {
    Node* fxTrans = owner->effectSpam->SpawnTemplate(hitFx.source, owner->Opponent().Position(), Vec2(1, 0));
    Place(*fxTrans);
    // The blast is about to go back to the pool, where either fighter may take it, so the series keeps
    // nothing of it.
    owner->effectSpam->StartRoutine(IE_Hit(owner, *owner->GetHitData(repeatedHit_), count_, fxTrans));
  }

  // The parameters are taken by value because a coroutine outlives the call that starts it; a
  // reference to the hit would tie the series to data held elsewhere.
  static Routine IE_Hit(Handle<BaseCharacter> attacker, HitData HitNormal, int count, Handle<Node> fxTrans) {
    for (int hit = 0; hit < count; ++hit) {
      Strike(*attacker, HitNormal);
      // The pause follows the strike, so the first hit lands at once and the effect stays through
      // one last pause. Ten hits take about 0.5 to 1 second.
      co_await Seconds(Random::Range(kShortestInterval, kLongestInterval));
    }
    attacker->effectSpam->DespawnInstance(fxTrans);
  }

  static void Strike(BaseCharacter& attacker, const HitData& hit) {
    BaseCharacter& victim = attacker.Opponent();
    Jolt(victim);
    const Vec2 point =
        victim.Position() + Vec2{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
    victim.OnGetHit(hit, point);
    FighterEffectSpam& effects = *attacker.effectSpam;
    effects.Despawn(effects.SpawnTemplate(hit.FxAtRank(attacker.rankUp), point), kSparkSeconds);
  }

  HitDataIndexName repeatedHit_;
  int count_;
};

class ZorvKeldor : public SeriesBlast {
 public:
  ZorvKeldor() : SeriesBlast(HitDataIndexName::ZORV_NORMAL, kHits) {}

 private:
  static constexpr int kHits = 10;
};

class UltimateMorvane : public SeriesBlast {
 public:
  UltimateMorvane() : SeriesBlast(HitDataIndexName::ULTIMATE_NORMAL, kHits) {}

 private:
  static constexpr int kHits = 20;

  // Drops a vertical mirroring and keeps the size: a scale of (2, -3) becomes (2, 3).
  void Place(Node& effect) const override { effect.SetScale({effect.Scale().x, std::abs(effect.Scale().y)}); }
};

INK_COMPONENT(ZorvKeldor);
INK_COMPONENT(UltimateMorvane);

}  // namespace ink
