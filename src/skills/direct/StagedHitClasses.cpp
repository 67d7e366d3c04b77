/*
 * Strikes that need more staging than a set of rules can give. Two extend DirectHitSkill and two
 * StrikeSkill itself, but all of them deal to the opponent directly, with no contact test. SetUp
 * arranges fighters, camera or damage where a skill needs it, and Strike relies on that having
 * been done.
 */
#include "fight/BaseCharacter.h"
#include "fight/arena/Arena.h"
#include "fight/body/FighterEffectSpam.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"
#include "skills/direct/DirectHitSkill.h"
#include "skills/strike/Staging.h"

namespace ink {

/// The owner holds something up, and an effect of its own (`hitFx`) comes down on the opponent.
class UltimateStavro : public DirectHitSkill {
 public:
  UltimateStavro()
      : DirectHitSkill(
            {.hasDelay = true, .flashTo = 100, .place = SkillPlace::OnOwner, .endFx = HitFx::ByRank}) {}

  void Load(TemplateReader& reader) override {
    DirectHitSkill::Load(reader);
    reader.Require("hitFx", hitFx);
  }

 private:
  static constexpr float kStrikeFxSeconds = 3;

  void SetUp() override {
    DirectHitSkill::SetUp();
    spawnHit = false;
  }

  void Strike() override {
    // The exchange returns the old flag and sets it in one step, so the effect comes down once per
    // use, with the first call; SetUp clears the flag for the next use.
    if (!std::exchange(spawnHit, true)) ShowStrike();
    DirectHitSkill::Strike();
  }

  void ShowStrike() const {
    Node* effect = owner->effectSpam->SpawnTemplate(hitFx, Opponent().Position(), {1, 0});
    if (!effect) return;
    effect->SetScale({effect->Scale().x, std::abs(effect->Scale().y)});
    // The effect has its own three seconds and is not tied to the end of the skill.
    owner->effectSpam->Despawn(effect, kStrikeFxSeconds);
  }

  const Template* hitFx = nullptr;
  bool spawnHit = false;
};
INK_COMPONENT(UltimateStavro);

/// Takes both fighters to the middle of the sky, where the owner charges for a second before it strikes.
class RennickUltimate : public DirectHitSkill {
 public:
  RennickUltimate()
      : DirectHitSkill(
            {.hits = kUltimateHits, .normalFx = HitFx::None, .endFx = HitFx::None, .raisesEvents = false}) {
    // The rules leave hasDelay off, so no "delay" attribute is named and the charge time is set
    // here instead.
    delay = kChargeSeconds;
  }

  void Load(TemplateReader& reader) override {
    DirectHitSkill::Load(reader);
    reader.Read("fxTuTemplate", fxTuTemplate.source);
    reader.Read("fxTuOffset", fxTuTemplate.offset);
  }

 private:
  static constexpr float kChargeSeconds = 1;
  static constexpr float kZoom = 50;
  static constexpr Vec2 kOwnerOffset{200, 50};

  void SetUp() override {
    // The owner keeps the side it was on. With the owner at x 300 and the opponent at 100, side is
    // 1: the owner goes 200 right of the centre and 50 above it, and the node's x scale turns
    // negative. Equal positions count as the right side.
    const float side = owner->Position().x >= Opponent().Position().x ? 1 : -1;
    centre_ = Staging::InnerStage().Center();
    ownerPlace_ = centre_ + kOwnerOffset * Vec2(side, 1);
    // Puts both fighters in place at once, before they are turned to face each other and before
    // the charge effect works out its position from the owner.
    Advance();
    Arena::I().GetCamera().Flash();
    Arena::I().GetCamera().ShowP1(kZoom);
    Opponent().ForceFacingEnemy();
    owner->ForceFacingEnemy();
    ShowCharge();

    Node& node = GetNode();
    node.SetWorldPosition(centre_);
    node.SetWorldRotation(0);
    node.SetScale({-side * std::abs(node.Scale().x), 1});
  }

  void ShowCharge() {
    fxTu = owner->effectSpam->SpawnTemplate(fxTuTemplate.source,
                                            owner->CalculatorSpawnPosition(fxTuTemplate.offset));
    if (!fxTu) return;
    fxTu->SetParent(&owner->GetNode(), true);
    fxTu->SetRotation(0);
  }

  // Repeated through the move, so that neither fighter drifts from the place that SetUp chose.
  void Advance() override {
    Staging::Hold(Opponent(), centre_);
    Staging::Hold(*owner, ownerPlace_);
  }

  // The rules switch off the automatic events, so this skill raises its own: the start once the
  // charge is over, and the end in OnDisable, which also covers a move that is cut short.
  void OnDelayOver() override {
    Arena::I().GetCamera().ResetShow();
    startEvent.Raise();
  }

  void OnDisable() override {
    DirectHitSkill::OnDisable();
    endEvent.Raise();
    // When the whole scene goes, the owner and the arena may have gone first.
    if (owner && fxTu) owner->effectSpam->DespawnInstance(fxTu);
    // Drops the handle, so that a later disable cannot return the same effect twice.
    fxTu = nullptr;
    if (Arena* arena = Arena::Existing()) arena->GetCamera().ResetShow();
  }

  ParticleEffect fxTuTemplate;
  Handle<Node> fxTu;
  Vec2 centre_{0};
  Vec2 ownerPlace_{0};
};
INK_COMPONENT(RennickUltimate);

/// One blow of double damage, dealt as it starts.
class ZorvBrisko : public StrikeSkill {
 public:
  ZorvBrisko()
      : StrikeSkill({.hits = kZorvHits,
                     .hasNormalHit = false,
                     .order = HitOrder::Single,
                     .endFx = HitFx::None,
                     .raisesEvents = true}) {}

  void StartSkill(BaseCharacter& owner_) override {
    // Has to come first: Strike uses the owner and the hit data that starting the skill prepares.
    // The blow then falls within this same call.
    StrikeSkill::StartSkill(owner_);
    Strike();
  }

 private:
  static constexpr float kDistance = 10;

  void SetUp() override {
    // Doubles whatever hitData holds, 40 becoming 80, so the data has to be fetched anew before
    // each SetUp or the damage would double again.
    hitData = Hits::Pinning(hitData, hitData.dame * 2);
    Staging::Flash(*owner, kDistance);
    GetNode().SetWorldPosition(Opponent().Position());
  }

  void Strike() override { Deal(Blow::End, Opponent(), Opponent().Position()); }
};
INK_COMPONENT(ZorvBrisko);

/// Keeps its move in push mode, and so alive past its end time, until the end hit.
class UltimateNevik : public StrikeSkill {
 public:
  UltimateNevik()
      : StrikeSkill({.hits = kZorvHits,
                     .hitCount = 5,
                     .order = HitOrder::TallyThenFinish,
                     .hasCustomIntervals = true,
                     .hasOneHit = true,
                     .normalFx = HitFx::Plain}) {}

 private:
  void Strike() override {
    const Blow blow = series.Next(_runTime);
    Deal(blow, Opponent(), Opponent().Position());
    // Reports on every call until the end hit, which keeps push mode going between blows. The
    // check follows Deal, so a move that the blow itself has ended is not reported.
    if (blow != Blow::End && IsUnderWay()) Report(SuperSkillReloadParam::Struggling());
  }
};
INK_COMPONENT(UltimateNevik);

}  // namespace ink
