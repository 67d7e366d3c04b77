/*
 * Drives a single skeleton track and uses its callbacks to decide when the attack collider's node
 * is active. The start of an animation switches the collider off, or on at once for a dash attack;
 * the hit event switches it on, and completion switches it off. Where an animation has a hit of
 * its own, that index goes to the character before the collider is switched on, so that a contact
 * cannot be met with the previous one.
 */
#include "fight/body/FighterAnimator.h"

#include "fight/BaseCharacter.h"
#include "fight/body/AnimationIndex.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace ink {
namespace {

using Hit = HitDataIndexName;

constexpr int kTrack = 0;
constexpr std::string_view kHitEvent = "Hit";

// Rows match the animation's own name, not the name of its constant. AnimationIndex::ATK_COMBO_1
// is "Atk_Combo_7", the same text as TELEPORT_ATK, so it gives DASH_ATK, while the text
// "Atk_Combo_1" gives ATK_COMBO_2.
constexpr std::pair<std::string_view, Hit> kHitOfAnimation[] = {
    {"Atk_Combo_0", Hit::ATK_COMBO_1},
    {"Atk_Combo_1", Hit::ATK_COMBO_2},
    {"Atk_Combo_2", Hit::ATK_COMBO_3},
    {"Atk_Combo_3", Hit::ATK_COMBO_4},
    {"Atk_Combo_3-Marrick", Hit::ATK_COMBO_4},
    {AnimationIndex::TELEPORT_ATK, Hit::DASH_ATK},
    {AnimationIndex::TELEPORT_ATK_DOWN, Hit::DASH_ATK},
    {AnimationIndex::TELEPORT_ATK_BACK, Hit::DASH_ATK},
    {AnimationIndex::SUPER_ATK, Hit::SUPER_ATK_1},
    {AnimationIndex::SUPER_ATK_DASH, Hit::SUPER_ATK_PUSH},
    {AnimationIndex::COUNTER_PREPARE, Hit::COUNTER_ATK},
};

/// Their skills do the hitting, so their events are no blows.
constexpr std::string_view kHarmlessAnimations[] = {
    "Skill_Ultimate_Fennow",  "Skill_Ultimate_Marrick", "Skill_Zorv_Fennow",
    "2Skill_Zorv_Kelvor4567", "Normal_Skill_Olbrixo",   "Normal_Skill_Olbrixo2",
};

Hit HitOf(std::string_view animation) {
  for (const auto& [name, hit] : kHitOfAnimation) {
    if (name == animation) return hit;
  }
  return Hit::NONE;
}

bool Contains(std::string_view animation, std::string_view part) {
  return animation.find(part) != std::string_view::npos;
}

/// What `Play` loops: every idle, and the run.
bool Loops(std::string_view animation) {
  // The match is on part of the name, so VICTORY, whose text is "idle_1_1", loops too.
  return Contains(animation, "idle") || animation == AnimationIndex::RUN;
}

}  // namespace

INK_COMPONENT(FighterAnimator);

void FighterAnimator::Load(TemplateReader& reader) {
  reader.Bind("SPRITE", mSkeletonAnimation);
  reader.Bind("ATK_COLLIDER", mAttackCollider);
  reader.BindOwn(mCharacter);

  // The bindings above have to come first, since Skeleton() dereferences the handle bound to
  // SPRITE.
  AnimationState& state = Skeleton().State();
  state.onStart = [this](std::string_view animation) { OnAnimationStart(animation); };
  state.onComplete = [this](std::string_view) { mAttackCollider->SetActive(false); };
  state.onEvent = [this](std::string_view animation, std::string_view event) {
    OnAnimationEvent(animation, event);
  };
}

SkeletonAnimation& FighterAnimator::Skeleton() const { return *mSkeletonAnimation; }

void FighterAnimator::GetDataAsset(FighterKind kind, int id) {
  Skeleton().SetData(FighterLooks::Get(kind, id));
}

void FighterAnimator::ChangeSkin(std::string_view _name) { Skeleton().SetSkin(_name); }

void FighterAnimator::Play(std::string_view _name) {
  // Leaving early keeps the animation's progress, so a caller may ask for the same one in every
  // frame without restarting it.
  if (Skeleton().State().Current(kTrack) == _name) return;
  const bool isSkill = Contains(_name, "Normal_Skill");
  if (isSkill) LogTimeScales("before");
  Skeleton().State().SetAnimation(kTrack, _name, Loops(_name));
  if (isSkill) LogTimeScales("after");
}

void FighterAnimator::PlayAny(std::string_view _name) {
  // Unlike Play, this compares with one exact name: "idle_3_1" loops, but "idle_1_1" runs through
  // once.
  Skeleton().State().SetAnimation(kTrack, _name, _name == AnimationIndex::IDLE);
}

void FighterAnimator::Add(std::string_view _name) {
  AnimationState& state = Skeleton().State();
  if (state.Current(kTrack) == _name) return;
  state.AddAnimation(kTrack, _name, _name == AnimationIndex::IDLE || _name == AnimationIndex::RUN);
}

void FighterAnimator::LogTimeScales(std::string_view when) const {
  Log::Info("[FighterAnimator] {} skill: time scale {}, skeleton speed {}", when, Time::Scale(),
            Skeleton().speed);
}

void FighterAnimator::Clear() { Skeleton().State().ClearTracks(); }

void FighterAnimator::OnAnimationStart(std::string_view animation) {
  // A dash attack probes from its first frame, ahead of its event, so its hit must be chosen here too.
  const bool isDashAttack = HitOf(animation) == Hit::DASH_ATK;
  if (isDashAttack) mCharacter->SetHitDataIndex(Hit::DASH_ATK);
  // For other animations this also switches off a collider that was left on when the previous
  // animation was replaced before it completed.
  mAttackCollider->SetActive(isDashAttack);
}

void FighterAnimator::OnAnimationEvent(std::string_view animation, std::string_view event) {
  if (event != kHitEvent || std::ranges::count(kHarmlessAnimations, animation) > 0) return;
  // An animation without a row still strikes: the collider goes on, and the character keeps the
  // hit index it already has.
  if (const Hit hit = HitOf(animation); hit != Hit::NONE) mCharacter->SetHitDataIndex(hit);
  mAttackCollider->SetActive(true);
}

}  // namespace ink
