/*
 * Turns a reward into at most ten flying icons and pays it out in parts as they land. The OnClaim
 * methods pick a target, an icon template and a function that credits the resource, and
 * ClaimResource splits the value and launches the flights. The target is copied at launch, so a
 * counter that moves later does not redirect icons already in the air.
 */
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "gui/Owed.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/Fx_ClampItem.h"
#include "platform/base/Random.h"
#include "platform/scene/Template.h"

namespace ink {
namespace {

constexpr int kMaxIcons = 10;
constexpr int kScatter = 50;
constexpr float kFlightSeconds = 1;
constexpr float kSecondsApart = 0.05f;

// Binds one of DataManager's add methods to a location and leaves only the amount open. The
// singleton is looked up when a part is paid.
std::function<void(int)> Credit(void (DataManager::*add)(int, std::string_view), std::string location) {
  return [add, location = std::move(location)](int part) { (DataManager::I().*add)(part, location); };
}

}  // namespace

void DialogManager::OnClaimCoin(int value, std::string location, Vec2 from, Action oneDone, Action allDone) {
  ClaimResource(value, from, vtTargetCoin, Credit(&DataManager::AddBrell, std::move(location)), oneDone,
                allDone, *fxClaimCoin);
}

void DialogManager::OnClaimDiamond(int value, std::string location, Vec2 from, Action oneDone,
                                   Action allDone) {
  ClaimResource(value, from, vtTargetDiamond, Credit(&DataManager::AddDiamond, std::move(location)), oneDone,
                allDone, *fxClaimDiamond);
}

void DialogManager::OnShowDiamond(int value, Vec2 from) {
  // The empty function keeps the flight from crediting the gems a second time.
  ClaimResource(
      value, from, vtTargetDiamond, [](int) {}, {}, {}, *fxClaimDiamond);
}

void DialogManager::OnClaimTicketSpin(int value, std::string location, Vec2 from, Action oneDone,
                                      Action allDone) {
  ClaimResource(value, from, vtTargetTicketSpin, Credit(&DataManager::AddTicketSpin, std::move(location)),
                oneDone, allDone, *fxClaimTicketSpin);
}

void DialogManager::OnClaimDogtag(int value, Vec2 from, Action oneDone, Action allDone) {
  const auto addLives = [](int part) { CurrentUser::main().lifeSystem.AddLife(part); };
  ClaimResource(value, from, vtTargetDogtag, addLives, oneDone, allDone, *fxClaimDogtag);
}

void DialogManager::ClaimResource(int value, Vec2 from, Vec2 to, std::function<void(int)> addResourceAction,
                                  Action oneDone, Action allDone, const Template& icon) {
  // A value of 0 or less makes no icons, and the division by `count` below is then never reached.
  const int count = std::min(value, kMaxIcons);
  for (int i = 0; i < count; ++i) {
    const bool isLast = i == count - 1;
    // The last icon also carries the remainder: 23 makes nine icons worth 2 and a last one worth
    // 5, while 7 makes seven worth 1.
    const int part = value / count + (isLast ? value % count : 0);
    const Owed credit([addResourceAction, part] { addResourceAction(part); });
    const auto arrive = [credit, oneDone, lastDone = isLast ? allDone : Action()] {
      // Comes before the callbacks, so that an error in one of them cannot hold back the payment.
      credit.Settle();
      PlaySound(MenuSoundIndex::COIN);
      if (oneDone) Guarded("Claim", oneDone);
      if (lastDone) Guarded("Claim", lastDone);
    };
    const Vec2 offset{Random::Cosmetic().Range(-kScatter, kScatter),
                      Random::Cosmetic().Range(-kScatter, kScatter)};
    // Each icon waits 0.05 seconds longer than the one before, so the last of ten lands after 0.45
    // + 1 = 1.45 seconds, and `allDone` comes at the end. The final 1 leaves the icon's label
    // blank.
    icon.Instantiate(flights_).Get<Fx_ClampItem>()->OnRun(from + offset, to, kFlightSeconds,
                                                          kSecondsApart * static_cast<float>(i), arrive, 1);
  }
}

}  // namespace ink
