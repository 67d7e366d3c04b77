/*
 * Aims a box at the opponent, optionally re-aims it on the way, and strikes once `delayHit` has
 * passed. `SetUp` places the box and clears the flags left by the last use; `Strike` then works
 * through its delays in order and hands over to `CastSkill::Strike` for the search and the blows.
 * The flags make the one-time steps run once in each use, although `Strike` is entered again and
 * again. The derived class keeps all this and adds a timed change of animation in `Advance`.
 */
#include "fight/BaseCharacter.h"
#include "fight/arena/Arena.h"
#include "fight/body/FighterAnimator.h"
#include "platform/scene/TemplateReader.h"
#include "skills/cast/CastParts.h"
#include "skills/cast/CastSkill.h"
#include "skills/strike/Staging.h"

namespace ink {

/// A box that is aimed at the opponent, with every option: when it is aimed, a jump to the opponent, a
/// close-up, sounds and a timed end. All its times, the first interval too, count from its start.
class ZorvDrusk : public CastSkill {
 public:
  // `BoxAtHitPoint` makes `CastSkill::Load` bind `tfSkill`, which this class then uses without a
  // null test. With another area that handle would stay empty.
  ZorvDrusk()
      : CastSkill({.area = HitArea::BoxAtHitPoint, .facing = Facing::Upright, .hasStrikeFx = true},
                  {.until = HitsUntil::Counted,
                   .hasCustomIntervals = true,
                   .endsMove = EndsMove::UnlessWaiting,
                   .endFx = HitFx::ByRank,
                   .fxAtVictim = true}) {}

  void Load(TemplateReader& reader) override {
    LoadOptions(reader);
    reader.Read("playClipHitEnd", playClipHitEnd);
  }

 protected:
  void LoadOptions(TemplateReader& reader) {
    CastSkill::Load(reader);
    reader.Read("isFlash", isFlash);
    reader.Read("isFlashWhenHit", isFlashWhenHit);
    reader.Read("flashDelta", flashDelta);
    reader.Read("delayHit", delayHit);
    reader.Read("autoTargetSkill", autoTargetSkill);
    reader.Read("isUpdateFxPosWhenHit", isUpdateFxPosWhenHit);
    reader.Read("timeEnd", timeEnd);
    reader.Read("isStunNow", isStunNow);
    reader.Read("delayStun", delayStun);
    reader.Read("isFlip", isFlip);
    reader.Read("isShowSkillPlayer", isShowSkillPlayer);
    reader.Read("camSize", camSize);
    reader.Read("clipHit", clipHit);
    eulerSkillFlip.Load(reader);
    sounds_.Load(reader);
    hitPointHome_ = tfSkill->Position();
  }

  void SetUp() override {
    if (isFlash && !isFlashWhenHit) GetNode().SetWorldPosition(Staging::Flash(*owner, flashDelta));
    CastSkill::SetUp();
    if (isFlip) Staging::MirrorByFacing(GetNode(), *owner);
    eulerSkillFlip.Apply(*tfSkill, owner->Flip());
    // `PutHitPointOnOpponent` moves this node in world space, so its loaded local position is
    // restored first. Without `autoTargetSkill`, the box would otherwise start where the last use
    // left it.
    tfSkill->SetPosition(hitPointHome_);
    if (autoTargetSkill) PutHitPointOnOpponent();
    isFocused_ = isShowSkillPlayer && Staging::IsPlayer(*owner);
    if (isFocused_) Arena::I().GetCamera().ShowP1(camSize);
    sounds_.Start();
    series.RestartAt(0);
    _isUpdateFXPos = _isStun = false;
    if (isWaitEndSkill && timeEnd > 0) EndMoveAfter(timeEnd);
  }

 private:
  void Strike() override {
    // Stands before the `delayHit` test, so the box can be placed ahead of the hits. With
    // `delayStun` 0.2 and `delayHit` 0.5 it moves to the opponent at 0.2 and strikes there from
    // 0.5. Setting `_isUpdateFXPos` as well keeps the `isUpdateFxPosWhenHit` step from moving it a
    // second time.
    if (isStunNow && !_isStun && HasReached(delayStun)) {
      _isUpdateFXPos = _isStun = true;
      PutHitPointOnOpponent();
    }
    if (!HasReached(delayHit)) return;
    sounds_.Strike();
    if (!playClipHitEnd) CastSounds::Play(clipHit);
    if (isFlash && isFlashWhenHit) Staging::Flash(*owner, flashDelta);
    if (std::exchange(isFocused_, false)) Arena::I().GetCamera().ResetShow();
    if (isUpdateFxPosWhenHit && !std::exchange(_isUpdateFXPos, true)) PutHitPointOnOpponent();
    CastSkill::Strike();
  }

  void OnDealt(Blow blow) override {
    if (blow == Blow::End && playClipHitEnd) CastSounds::Play(clipHit);
  }

  bool isFlash = false;
  bool isFlashWhenHit = false;
  float flashDelta = 0;
  float delayHit = 0;
  bool autoTargetSkill = true;
  bool isUpdateFxPosWhenHit = false;
  float timeEnd = 0;
  bool isStunNow = false;
  float delayStun = 0;
  bool isFlip = true;
  FlipTurn eulerSkillFlip;
  bool isShowSkillPlayer = false;
  float camSize = 0;
  CastSounds sounds_;
  AudioClip clipHit;
  bool playClipHitEnd = false;
  Vec2 hitPointHome_{0};

  bool _isUpdateFXPos = false;
  bool _isStun = false;
  bool isFocused_ = false;
};
INK_COMPONENT(ZorvDrusk);

/// `ZorvDrusk`, whose owner changes to a second animation on the way.
class ZorvCressa : public ZorvDrusk {
 public:
  void Load(TemplateReader& reader) override {
    // Calls `LoadOptions` and not `ZorvDrusk::Load`, so `playClipHitEnd` is not read and stays
    // false: `clipHit` belongs to `Strike` here, not to the end blow.
    LoadOptions(reader);
    reader.Require("anim2", anim2);
    reader.Read("delayAnim2", delayAnim2);
  }

 private:
  void SetUp() override {
    ZorvDrusk::SetUp();
    _isAnim2 = false;
  }

  void Advance() override {
    if (HasReached(delayAnim2) && !std::exchange(_isAnim2, true)) owner->animator->Play(anim2);
  }

  std::string anim2;
  float delayAnim2 = 0;
  bool _isAnim2 = false;
};
INK_COMPONENT(ZorvCressa);

}  // namespace ink
