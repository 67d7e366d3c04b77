/*
 * Checks the controls and bars of the battle screen against the fighter and the clock. Input
 * arrives as a finger on a button or as a key, and the hero's state or the text on screen shows
 * how it was taken. The bar and combo tests call the opponent's hub directly and measure its
 * delays by waiting a little less and a little more than each limit.
 */
#include "battle/controls/InputNote.h"
#include "battle/hud/CoolDownSkill.h"
#include "battle/hud/Hub.h"
#include "battle/hud/SlantBar.h"
#include "platform/input/Input.h"
#include "support/BattleFixture.h"

namespace ink {
namespace {

using BattleHud = BattleFixture;

TEST_F(BattleHud, EveryButtonActsOnTheNextFrameByFingerAndByKey) {
  Spar();
  for (const auto& [button, key, state] : {std::tuple{"ATK", Key::J, StateID::AtkComboStateID},
                                           {"BLOCK", Key::K, StateID::BlockStateID},
                                           {"KI", Key::L, StateID::NormalMoveStateID},
                                           {"TELEPORT", Key::Space, StateID::DashStateID},
                                           {"CHARGE", Key::Shift, StateID::ChargeEnergyStateID}}) {
    // Filled anew for each button, so no case depends on what the one before spent or charged.
    Hero().SetKI(Hero().MaxKI() / 2);
    Do(std::string("tap ") + button);
    EXPECT_EQ(Hero().stateID(), state) << "finger on " << button;
    // Lets the move end, so that the state seen after the key press comes from the key and not
    // from the finger.
    Wait(0.8f);
    Input::SetKey(key, true);
    driver.Step();
    EXPECT_EQ(Hero().stateID(), state) << "key of " << button;
    Input::SetKey(key, false);
    Wait(0.8f);
  }
}

TEST_F(BattleHud, ARefusedSkillSaysWhyUnlessItIsOnlyWaiting) {
  Spar();
  // Presses a skill that must be refused and answers which notice appeared, or an empty text for
  // none. The two seconds afterwards let the notice go before the next press.
  const auto noticeAfter = [&](const std::string& button) -> std::string {
    Do("press " + button);
    EXPECT_FALSE(Hero().isStrongSkill);
    Wait(0.2f);
    const char* notice = Shows("NOT ENOUGH KI") ? "ki" : Shows("LEVEL 10") ? "level" : "";
    Wait(2);
    return notice;
  };
  EXPECT_EQ(noticeAfter("ULTRA"), "level");
  Hero().SetKI(0);
  EXPECT_EQ(noticeAfter("ZORV"), "ki");

  // A short push upwards puts the hero in the air, where the skill is refused without a word.
  Do("pad 0 1");
  Wait(0.1f);
  Do("pad 0 0");
  EXPECT_EQ(noticeAfter("ZORV"), "") << "in the air";

  Hero().SetKI(Hero().MaxKI());
  InputNote::I().StartZorvCoolDown(2);
  EXPECT_EQ(noticeAfter("ZORV"), "") << "cooling down";
  Do("press ZORV");
  EXPECT_TRUE(Hero().isStrongSkill);
  // While the special move runs, the attack button is out of reach.
  EXPECT_FALSE(CanTap("ATK"));
}

TEST_F(BattleHud, TheTrailWaitsForTheLastHitAndThenDrains) {
  Spar();
  Hub& hub = *InGameGUI::I().p2Hub;
  hub.SetHp(0.8f);
  Wait(0.5f);
  hub.SetHp(0.5f);
  Wait(0.75f);
  // It is 1.25 seconds since the first hit but 0.75 since the second, and the trail is still full:
  // the second hit began the wait again.
  EXPECT_EQ(hub.IMG_DELAYHP->fillAmount, 1);
  Wait(1.05f);
  // At 1.8 seconds after the last hit, the trail has gone 0.3 of the 0.5 down to the bar.
  EXPECT_NEAR(hub.IMG_DELAYHP->fillAmount, 0.7f, 0.01f);
  Wait(1);
  EXPECT_EQ(hub.IMG_DELAYHP->fillAmount, 0.5f);
}

TEST_F(BattleHud, ACombosGapIsLongerDuringASpecialMove) {
  Spar();
  Hub& hub = *InGameGUI::I().p2Hub;
  for (const auto& [gap, isSpecial, count] :
       {std::tuple{1.0f, false, 1}, {0.4f, false, 2}, {0.6f, false, 1}, {1.4f, true, 2}, {1.6f, true, 1}}) {
    Wait(gap);
    Hero().isStrongSkill = isSpecial;
    hub.ShowHit();
    EXPECT_EQ(hub.hitCount, count) << gap;
  }
}

TEST_F(BattleHud, ASwitchStartsTheCooldownOfBothReserves) {
  Spar();
  const auto strike = [&](Key key) {
    Input::SetKey(key, true);
    Input::SetKey(key, false);
    Wait(0.1f);
    return Hero().currentCharInfo().charId;
  };
  EXPECT_EQ(strike(Key::E), 6);
  // Q is pressed for the other reserve, but the switch made by E holds it back as well, so hero 6
  // stays.
  EXPECT_EQ(strike(Key::Q), 6);
  Wait(5);
  Battle().ShowInterface(false);
  // By now the cooldown is over, as the last press proves, so this refusal comes from the hidden
  // interface alone.
  EXPECT_EQ(strike(Key::Q), 6) << "while the button is cleared away";
  Battle().ShowInterface(true);
  EXPECT_EQ(strike(Key::Q), 1);
}

}  // namespace
}  // namespace ink
