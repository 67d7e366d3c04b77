/*
 * Plays a fight by itself through the touch controls, switched by the drive command at the end.
 * Once started, the bot is called before each frame; every few frames it reads both fighters and
 * the state of the buttons, picks one set of hands and applies it. Between decisions the pad and
 * the held button stay as they were. A tutorial has its own rules, a beginner only walks and
 * punches, and the full player weighs skills, reserves, ki and distance.
 */
#include <optional>

#include "battle/InGameGUI.h"
#include "battle/InGameManager.h"
#include "battle/controls/InputNote.h"
#include "battle/controls/LockInput.h"
#include "battle/hud/CharHub.h"
#include "battle/hud/CoolDownSkill.h"
#include "battle/hud/Hub.h"
#include "core/match/PlayState.h"
#include "drive/Command.h"
#include "fight/BaseCharacter.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"

namespace ink {
namespace {

/// Frames between two decisions: about seven a second, and four for a beginner.
constexpr int kThinkFrames = 9;
constexpr int kBeginnerThinkFrames = 15;
constexpr float kPunchReach = 55;
constexpr float kSkillReach = 150;
constexpr float kSafeDistance = 110;
// Charging starts below this share of the ki and, once begun, goes on to twice the share. With a
// maximum of 100 it starts under 45 and aims for 90, so the bot does not flicker between charging
// and walking.
constexpr float kLowKiShare = 0.45f;
constexpr float kLowHpShare = 0.3f;
constexpr int kBotFinger = 9;

/// What the hands do until the next decision.
struct Hands {
  Vec2 pad{0};
  // A held button stays down until a decision names another or none; a pressed one is sent anew at
  // each decision. The bot keeps the held view after the decision is gone, so it must point at
  // text that lives on, as the literals here do.
  std::string_view held;
  std::string_view pressed;
  /// The index of the reserve to tap.
  std::optional<size_t> reserve;
};

// These helpers follow the fighters' pointers unchecked, so call them only while a battle is on,
// as OnFrame makes sure.
const BaseCharacter& Me() { return *InGameManager::I().Player(); }
const BaseCharacter& Foe() { return *InGameManager::I().NPC(); }
Vec2 Forward() { return {Foe().Position().x < Me().Position().x ? -1 : 1, 0}; }
float Gap() { return std::abs(Foe().Position().x - Me().Position().x); }

Hands WalkUpAndAttack() { return Gap() > kPunchReach ? Hands{.pad = Forward()} : Hands{.pressed = "ATK"}; }

// The order of the tests is the priority: the first unlocked control is the one worked.
Hands FollowLesson() {
  using enum FightControl;
  const InputNote& controls = InputNote::I();
  if (controls.IsUnlocked(Move)) return {.pad = Forward()};
  if (controls.IsUnlocked(Block)) return {.held = "BLOCK"};
  if (controls.IsUnlocked(Charge)) return {.held = "CHARGE"};
  if (controls.IsUnlocked(ChangeHero)) return {.reserve = 0};
  if (controls.IsUnlocked(Attack)) return {.pressed = "ATK"};
  // A skill that is pressed in the middle of another move is lost.
  if (Me().stateID() != StateID::IdleStateID) return {};
  for (const auto& [control, button] :
       {std::pair{Ki, "KI"}, {Teleport, "TELEPORT"}, {Zorv, "ZORV"}, {Ultra, "ULTRA"}}) {
    if (controls.IsUnlocked(control)) return {.pressed = button};
  }
  return {};
}

/// The mightiest move whose button is lit; empty when neither is.
std::string_view ReadyStrongSkill() {
  const InputNote& controls = InputNote::I();
  // Enable() on a lock or a cool-down means that the button is still covered, so a skill is ready
  // only when both are off.
  if (!controls.lockUltra->Enable() && !controls.coolDownUltra->Enable()) return "ULTRA";
  return !controls.lockZorv->Enable() && !controls.coolDownZorv->Enable() ? "ZORV" : "";
}

std::optional<size_t> HealthierReserve() {
  // With 1000 HP at most, nobody is called in at 350; at 250, a ready reserve with 400 is.
  if (static_cast<float>(Me().HP()) > kLowHpShare * static_cast<float>(Me().MaxHP())) return {};
  const auto& reserves = InGameGUI::I().p1Hub->charHubs;
  for (size_t i = 0; i < reserves.size(); ++i) {
    if (!reserves[i]->IsReady()) continue;
    // The character's slot finds its HP, but the index returned is that of the hub, because Apply
    // taps the hub's button. The first reserve that fits is taken, not the healthiest.
    if (Me().baseCharInfos.at(static_cast<size_t>(reserves[i]->CharSlot())).hp > Me().HP()) return i;
  }
  return {};
}

/// A scripted player. It sees what the screen shows, decides at a human pace and works only the controls,
/// with dice of its own so that it takes none of the game's.
class Bot : public Object {
 public:
  void Start(Driver& driver, bool isBeginner) {
    // Stopping first keeps a second start from subscribing twice and lets go of whatever the last
    // run held.
    Stop(driver);
    isBeginner_ = isBeginner;
    // The same seed gives the same rolls after each start.
    dice_ = Rng(driver.Options().engine.seed);
    driver.beforeFrame.Subscribe(this, [this] { OnFrame(); });
  }

  void Stop(Driver& driver) {
    driver.beforeFrame.Unsubscribe(this);
    Apply({});
  }

 private:
  void OnFrame() {
    if (++waited_ < (isBeginner_ ? kBeginnerThinkFrames : kThinkFrames)) return;
    waited_ = 0;
    const InGameManager* battle = InGameManager::Existing();
    // A pause or the end of the battle leads to empty hands, which centre the pad and release the
    // held button.
    const bool isOn = battle && battle->isFighting && !battle->isEndBattle && Time::Scale() > 0;
    Apply(isOn ? Decide() : Hands{});
  }

  // The first rule that fits wins, so a swap that saves the fighter comes before any attack, and a
  // foe's strong skill is answered before a combo is carried on.
  Hands Decide() {
    if (PlayState::I().isTutorialUI) return FollowLesson();
    if (isBeginner_) return WalkUpAndAttack();
    if (Me().isStrongSkill) return {.pressed = "SCREEN_TAB"};
    if (const auto reserve = HealthierReserve()) return {.reserve = reserve};

    const std::string_view skill = ReadyStrongSkill();
    if (Foe().isStrongSkill) return skill.empty() ? Hands{.held = "BLOCK"} : Hands{.pressed = skill};
    if (Me().stateID() == StateID::AtkComboStateID) return {.pressed = "ATK"};
    if (!skill.empty() && Gap() < kSkillReach) return {.pressed = skill};
    return Gap() > kPunchReach ? CloseIn() : Brawl();
  }

  Hands CloseIn() {
    const bool isCharging = Me().stateID() == StateID::ChargeEnergyStateID;
    const float wantedKi = Me().MaxKI() * (isCharging ? 2 * kLowKiShare : kLowKiShare);
    if (Gap() > kSafeDistance && Me().KI() < wantedKi) return {.held = "CHARGE"};
    // A foe who comes near during a charge is met with the attack pressed while the charge is
    // still held.
    if (isCharging && Gap() < kSafeDistance) return {.held = "CHARGE", .pressed = "ATK"};
    if (!InputNote::I().lockKi->Enable() && Chance(0.12f)) return {.pressed = "KI"};
    if (!InputNote::I().lockFlash->Enable() && Chance(0.12f)) return {.pressed = "TELEPORT"};
    // One decision in twenty pushes the pad mostly along its other axis, with a third of the way
    // forward.
    return {.pad = Chance(0.05f) ? Vec2(Forward().x / 3, 1) : Forward()};
  }

  Hands Brawl() {
    const bool isAttacked = Foe().stateID() == StateID::AtkComboStateID;
    // The second half of the strong attack: one decision holds the charge, and a later one that
    // finds the fighter charging adds the attack, or a block if the foe is in a combo.
    if (Me().stateID() == StateID::ChargeEnergyStateID) {
      return {.held = "CHARGE", .pressed = isAttacked ? "BLOCK" : "ATK"};
    }
    if (isAttacked && Chance(0.6f)) return {.held = "BLOCK"};
    // Only the strong attack breaks a guard.
    if (Foe().stateID() == StateID::BlockStateID) return {.held = "CHARGE"};
    return {.pressed = "ATK"};
  }

  bool Chance(float share) { return dice_.Value() < share; }

  void Apply(const Hands& hands) {
    TouchControls::SetPad(hands.pad);
    // Only a change reaches the held button, the old one released before the new one goes down; an
    // unchanged one is not pressed again.
    if (hands.held != held_) {
      if (!held_.empty()) TouchControls::SetButton(held_, false);
      if (!hands.held.empty()) TouchControls::SetButton(hands.held, true);
      held_ = hands.held;
    }
    if (!hands.pressed.empty()) TouchControls::Press(hands.pressed);
    if (!hands.reserve) return;
    const Node& button = InGameGUI::I().p1Hub->charHubs.at(*hands.reserve)->btnSelect->GetNode();
    // Reserves are tapped at their place on the screen, turned from canvas units into pixels, and
    // the finger is lifted at once so that it counts as a tap.
    Input::Touch(kBotFinger, Screen::CanvasToPixel(button.WorldPosition()));
    Input::Lift(kBotFinger);
  }

  bool isBeginner_ = false;
  int waited_ = 0;
  std::string_view held_;
  Rng dice_;
};

}  // namespace

INK_DRIVE_COMMAND(bot) {
  const std::string mode = args.Next("on, beginner or off");
  driver.Prepare();
  // Each call reaches the same bot, so "off" stops the one that an earlier "on" started.
  if (mode == "off") return Global<Bot>().Stop(driver);
  if (mode != "on" && mode != "beginner") throw std::invalid_argument("expected on, beginner or off");
  Global<Bot>().Start(driver, mode == "beginner");
}

}  // namespace ink
