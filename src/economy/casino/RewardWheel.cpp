/*
 * Turns the wheel to a prize that is settled before it moves. RequestSpin draws the slot and the
 * item, holds the grant as owed and aims the rotation at that slot; when the turn ends,
 * CRGetReward redeems the grant, shows it and tells the owner. If the wheel is disabled first,
 * OnDisable settles what is owed. Between spins the wheel can rock gently, and while spinning its
 * pointer flicks at each change of slot.
 */
#include "economy/casino/RewardWheel.h"

#include <cmath>

#include <fmt/core.h>

#include "gui/Sounds.h"
#include "platform/base/Random.h"
#include "platform/base/Saturate.h"
#include "platform/base/Time.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/Tween.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace ink {
namespace {

constexpr int kSlots = std::tuple_size_v<WheelSlots>;
constexpr float kFullTurn = 360;
constexpr float kSlotDegrees = kFullTurn / kSlots;
// Must stay below 22.5, half a slot, or the wheel could stop on a neighbour of the slot that was
// drawn.
constexpr float kJitterDegrees = 10;
constexpr int kLeastTurns = 12;
constexpr int kMostTurns = 17;
constexpr float kSpinSeconds = 5.5f;
constexpr float kSecondsBeforeGrant = 0.5f;
constexpr std::array kEases{Ease::OutSine,  Ease::OutQuad, Ease::OutCubic, Ease::OutQuart,
                            Ease::OutQuint, Ease::OutExpo, Ease::OutCirc};

constexpr float kRockDegrees = 10;
constexpr float kSwingSeconds = 3;
/// Degrees a second at which the wheel returns from where it stopped.
constexpr float kReturnSpeed = 180;
constexpr float kFlickDegrees = 26;
constexpr float kFlickSeconds = 0.3f;

}  // namespace

INK_COMPONENT(RewardWheel);

void RewardWheel::Load(TemplateReader& reader) {
  reader.Read("doublesGems", doublesGems_);
  reader.Bind("RotateObject", RotateObject);
  reader.BindAll("rewardImage", RewardImages);
  reader.BindAll("rewardText", RewardTexts);
  reader.Bind("pointer", pointer_);
  reader.Bind("winner", winner_);
  reader.BindOwn(lights_);
  if (RewardImages.size() != kSlots || RewardTexts.size() != kSlots) reader.Fail("must have eight slots");
}

void RewardWheel::SetupRewards(const WheelSlots& slots) {
  configReward = slots;
  for (size_t i = 0; i < slots.size(); ++i) {
    RewardImages[i]->SetSprite(slots[i].Icon());
    // "x1" and not "1", which reads as a seven on a tilted slot.
    RewardTexts[i]->SetText(fmt::format("x{}", slots[i].amount));
  }
}

void RewardWheel::RequestSpin(std::function<void(const Item&)> onGranted) {
  if (isSpinning) return;
  PlaySound(MenuSoundIndex::SPIN);
  isSpinning = true;
  lights_->Play("Spin");

  const int slot = CasinoRules::GetID_Reward(configReward);
  const Item prize = configReward[slot].DrawPrize();
  prize_ = Owed([prize] { prize.Grant(CasinoRules::kLocation); });

  const float jitter = Random::Range(-kJitterDegrees, kJitterDegrees);
  const int turns = Random::Range(kLeastTurns, kMostTurns + 1);
  // Slot 2 with a jitter of 4 and 12 turns stops at 90 - 4 - 4320 = -4234 degrees.
  // SlotUnderPointer rounds that to -94 slots, which wraps back to 2.
  const float stop = kSlotDegrees * static_cast<float>(slot) - jitter - kFullTurn * static_cast<float>(turns);
  Tween::Rotate(*RotateObject, stop, kSpinSeconds)
      .SetEase(kEases[Random::Range(0, static_cast<int>(kEases.size()))])
      .OnComplete([=, this] { StartRoutine(CRGetReward(prize, onGranted)); });
}

Routine RewardWheel::CRGetReward(Item prize, std::function<void(const Item&)> onGranted) {
  winner_->SetRotation(-kSlotDegrees * static_cast<float>(SlotUnderPointer()));
  lights_->Play("Win");
  co_await Seconds(kSecondsBeforeGrant);
  // The grant is shown only if it was still owed, so a prize already settled is not announced
  // again.
  if (prize_.Redeem()) prize.ShowGrant(CasinoRules::kLocation, OffersDouble(prize));
  // Cleared before the callback, which thus finds the wheel idle and could ask for another spin.
  isSpinning = false;
  onGranted(prize);
}

bool RewardWheel::OffersDouble(const Item& prize) const {
  using enum TypeItem;
  // Whether gems can be doubled is up to the template; fragments and keys always can, and coins,
  // stones and tickets cannot.
  if (prize.type == GEM) return doublesGems_;
  return prize.type == HERO || prize.type == COMMON_KEY || prize.type == EPIC_KEY;
}

int RewardWheel::SlotUnderPointer() const {
  // The remainder of a negative number is negative in C++, so eight is added and the remainder
  // taken again to land in 0 to 7.
  return (RoundToInt(RotateObject->Rotation() / kSlotDegrees) % kSlots + kSlots) % kSlots;
}

void RewardWheel::OnDisable() {
  Tween::KillAll(*RotateObject);
  RotateObject->SetRotation(0);
  isSpinning = false;
  prize_.Settle();
}

void RewardWheel::Update() {
  if (!isSpinning && rocks) Rock();
  // Stores the slot of this frame and compares the one before it, so crossing an edge flicks the
  // pointer once.
  if (std::exchange(lastSlot_, SlotUnderPointer()) != SlotUnderPointer() && isSpinning) FlickPointer();
}

void RewardWheel::Rock() const {
  // Runs from 0 to 1 and back in six seconds. The next line smooths it into a sway between -10 and
  // 10 degrees that slows at both ends.
  const float swing = std::abs(std::remainder(static_cast<float>(Time::Now()) / kSwingSeconds, 2.0f));
  const float wanted = kRockDegrees * (2 * swing * swing * (3 - 2 * swing) - 1);
  // Drops the full turns of the last spin, so the wheel goes back the short way: -4234 degrees
  // counts as 86.
  const float angle = std::remainder(RotateObject->Rotation(), kFullTurn);
  const float step = kReturnSpeed * Time::Delta();
  // Limits the movement of one frame, so that the wheel glides back from its stop instead of
  // jumping.
  RotateObject->SetRotation(std::clamp(wanted, angle - step, angle + step));
}

void RewardWheel::FlickPointer() {
  // A flick still under way is dropped first, or two tweens would pull at the pointer together.
  Tween::KillAll(*pointer_);
  pointer_->SetRotation(kFlickDegrees);
  Tween::Rotate(*pointer_, 0, kFlickSeconds).SetEase(Ease::OutBack);
}

}  // namespace ink
