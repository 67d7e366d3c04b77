/*
 * Covers the talent roulette, how spins are paid for and saved, and what the talents do to a hero.
 * The spin cases open the talent popup with a set number of tickets and interrupt it by taps, the
 * back key or a restart. TalentEffects measures the same hero twice, with untouched talents and
 * with each at its maximum, partly from menu figures and partly in a real fight, and compares the
 * difference with the number in the talent's text.
 */
#include <gmock/gmock.h>

#include <map>
#include <numeric>

#include "battle/InGameManager.h"
#include "battle/controls/InputNote.h"
#include "battle/hud/CoolDownSkill.h"
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "fight/BaseCharacter.h"
#include "fight/data/CharacterInfo.h"
#include "platform/system/Prefs.h"
#include "platform/text/Text.h"
#include "progression/heroes/HeroFigures.h"
#include "progression/talents/TalentSpin.h"
#include "progression/talents/TalentTexts.h"
#include "shell/fight/WinRules.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

using testing::HasSubstr;

class Talents : public GameFixture {
 protected:
  void Open(int tickets) {
    Do("set campaign.target.level 5");
    StartAtMenu();
    // The level is set before the start, but the tickets go straight into the loaded save, before
    // the popup opens and reads them.
    Saved().TalentTicket = tickets;
    Tap("OnTalent");
    Wait(0.7f);
  }

  // A level of -1 means not learned, so level + 1 counts what was learned: -1 adds nothing and 0
  // adds one.
  static int LevelsLearned() {
    const auto& talents = Saved().talentData.talents;
    return std::accumulate(talents.begin(), talents.end(), 0,
                           [](int sum, const TalentDataNode& node) { return sum + node.level + 1; });
  }
};

TEST(TalentRoulette, EndsOnTheDrawnTalent) {
  for (int target = 0; target < kTalentCount; ++target) {
    const std::vector<float> rests = TalentSpin().Rests(kTalentCount, target);
    // The light starts on talent 0 and moves by one talent at each rest, so the last index gives
    // where it ends: target 2 takes three rests plus whole rounds. The last rest must be over
    // three times the middle one, which makes the wheel slow down.
    EXPECT_EQ((std::ssize(rests) - 1) % kTalentCount, target);
    EXPECT_GT(rests.back(), 3 * rests[rests.size() / 2]);
  }
}

TEST_F(Talents, ATicketBuysOneLevelAndNothingInterruptsTheSpin) {
  // With two tickets, a second spin started by the repeated tap would show up as a missing ticket.
  Open(2);
  Tap("OnUpgrade");
  Tap("OnUpgrade");
  Tap("Close");
  Back();
  EXPECT_TRUE(IsOpen("PopupTalent"));
  // The level is granted when the spin ends, not when it starts.
  EXPECT_EQ(LevelsLearned(), 0);
  Tap("OnCloseUpgrade");
  Wait(1.1f);
  EXPECT_EQ(LevelsLearned(), 1);
  EXPECT_EQ(Saved().TalentTicket, 1);
  EXPECT_TRUE(Shows("Upgraded 1 times"));
  EXPECT_EQ(Saved().GetAchievement(TypeMission::QUEST_EVOLVE)->number, 1);
  Back();
  EXPECT_FALSE(IsOpen("PopupTalent"));
  Restart();
  EXPECT_EQ(LevelsLearned(), 1);
}

TEST_F(Talents, TheGuidedSpinIsFreeAndAQuitStillGrantsEverySpin) {
  // Puts the popup into its guided state, where the spin costs nothing: the single ticket is still
  // there afterwards. The restart right after the tap cuts the animation off, yet the level is
  // kept.
  Do("set PopupTalent 1");
  Open(1);
  Tap("OnUpgrade");
  Restart();
  EXPECT_EQ(LevelsLearned(), 1);
  EXPECT_EQ(Saved().TalentTicket, 1);

  // A paid spin is paid for as it starts.
  Tap("OnTalent");
  Wait(0.7f);
  Tap("OnUpgrade");
  Restart();
  EXPECT_EQ(LevelsLearned(), 2);
  EXPECT_EQ(Saved().TalentTicket, 0);
}

TEST_F(Talents, NoSpinWithoutATicketOrATalentToRaise) {
  Open(0);
  Tap("OnUpgrade");
  EXPECT_TRUE(Shows("Insufficient tickets"));
  // Closes the message about tickets and leaves the talent popup open for the second half.
  Back();

  Saved().TalentTicket = 1;
  for (TalentDataNode& node : Saved().talentData.talents) {
    node.level = ConfigDataManager::I().configTalentData.GetTalentMaxLevel(node.talent);
  }
  Tap("OnUpgrade");
  EXPECT_TRUE(Shows("Max Level Reached!"));
  // With nothing left to raise, the ticket is kept.
  EXPECT_EQ(Saved().TalentTicket, 1);
}

/// What a hero is worth in a fight, and what a campaign win pays.
struct TalentFigures {
  int hp = 0;
  float ki = 0;
  float speed = 0;
  int attack = 0;
  CritFigures crit;
  int coins = 0;
  float specialCoolDown = 0;
  float ultraCoolDown = 0;
};

class TalentEffects : public Talents {
 protected:
  /// So that the fight lasts from the special move into the ultimate.
  static void KeepFoeStanding() {
    BaseCharacter& foe = *InGameManager::I().NPC();
    foe.SetHP(foe.MaxHP());
  }

  /// The cooldown that the button shows as the move starts, a frame later.
  float CoolDownAfter(std::string_view button, const Handle<CoolDownSkill>& coolDown) {
    // Pressed again until the move starts: a blow taken or a fall in progress refuses it.
    WaitFor(
        [&] {
          KeepFoeStanding();
          // Enable turns true once the cooldown runs, which is the sign that the move was
          // accepted. Until then the energy is refilled before each press, so a lack of it cannot
          // be the reason for a refusal.
          if (coolDown->Enable()) return true;
          BaseCharacter& player = *InGameManager::I().Player();
          player.SetKI(player.MaxKI());
          Do(std::string("press ").append(button));
          return false;
        },
        button);
    // Reads the seconds from the label itself, so what is compared is what the player sees.
    return std::stof(coolDown->GetNode().Find("txtCoolDown")->Get<Text>()->GetText());
  }

  TalentFigures Measure() {
    // The ultimate move opens at level 10.
    Prefs::SetInt("hero00level", 9);
    // The level was written to Prefs directly, so cached hero figures have to be dropped before
    // any are read.
    GameManager::I().InvalidateCache();
    // These figures come from the menu side and are taken before the fight; health, energy and
    // cooldowns are read from the running one.
    TalentFigures figures{.speed = CharacterInfo::OfHero(0).getMoveSpeed_X(),
                          .attack = HeroFigures::Now(ConfigDataManager::Hero(0)).attack,
                          .crit = HeroFigures::Now(ConfigDataManager::Hero(0)).crit,
                          .coins = WinRules::LevelRewards(3, 0).coinReward};
    Do("fight VERSUS 0 1,2,3");
    // Existing comes first because the manager may not be there yet while the fight loads.
    WaitFor([] { return InGameManager::Existing() && InGameManager::I().isFighting; }, "the fight");
    figures.hp = InGameManager::I().Player()->MaxHP();
    figures.ki = InGameManager::I().Player()->MaxKI();
    figures.specialCoolDown = CoolDownAfter("ZORV", InputNote::I().coolDownZorv);
    // Lets six seconds pass in steps of 0.05, healing the foe at each one; a single long wait
    // would leave it to be beaten.
    for (int step = 0; step < 120; ++step) {
      KeepFoeStanding();
      Wait(0.05f);
    }
    figures.ultraCoolDown = CoolDownAfter("ULTRA", InputNote::I().coolDownUltra);
    // Leaves the fight, so that the next measurement starts from a fresh game with the saved
    // talents.
    Restart();
    return figures;
  }
};

TEST_F(TalentEffects, EachTalentChangesWhatItsTextSays) {
  StartAtMenu();
  // Measured before the levels are raised, and the talents are fetched from the save only after
  // its restart.
  const TalentFigures before = Measure();
  for (TalentDataNode& node : Saved().talentData.talents)
    node.level = ConfigDataManager::I().configTalentData.GetTalentMaxLevel(node.talent);
  std::map<ETalent, std::string> tips;
  for (int talent = 0; talent < kTalentCount; ++talent) {
    const auto each = static_cast<ETalent>(talent);
    tips[each] = TalentTexts::Tip(each, ConfigDataManager::I().configTalentData.GetTalentValue(each));
  }
  const TalentFigures after = Measure();
  const auto tip = [&](ETalent talent) { return tips[talent]; };
  // The brackets belong to the colour markup around the number, so a longer number with the same
  // ending, such as 1100%, does not match.
  EXPECT_THAT(tip(ETalent::STRENGTH), HasSubstr(">100%<"));
  EXPECT_NEAR(after.hp, before.hp * 2, 1);
  EXPECT_THAT(tip(ETalent::SPEED), HasSubstr(">20%<"));
  EXPECT_FLOAT_EQ(after.speed, before.speed * 1.2f);
  EXPECT_THAT(tip(ETalent::POWER), HasSubstr(">30%<"));
  // The figures are whole numbers, so the tolerance takes up the rounding.
  EXPECT_NEAR(after.attack, before.attack * 1.3, 2);
  EXPECT_THAT(tip(ETalent::PATROL_EARNINGS), HasSubstr(">50%<"));
  EXPECT_EQ(after.coins, before.coins * 3 / 2);
  EXPECT_THAT(tip(ETalent::CRIT_RATE), HasSubstr(">10%<"));
  // Added as points, not as a factor: a rate of 5 becomes 15.
  EXPECT_EQ(after.crit.critRate, before.crit.critRate + 10);
  EXPECT_THAT(tip(ETalent::CRIT_DMG), HasSubstr(">40%<"));
  // A share of the rank's base, as the level features count it.
  EXPECT_NEAR(after.crit.critValue, before.crit.critValue + Formulas::HeroCritBase(1) * 0.4, 1);
  EXPECT_THAT(tip(ETalent::ENERGY), HasSubstr(">100<"));
  EXPECT_EQ(after.ki, before.ki + 100);
  // The text names the cooldown that remains, not the cut: the special move goes from 5 to 3
  // seconds and the ultimate from 10 to 6. The tolerance allows for the frames between the start
  // of the move and the reading.
  EXPECT_THAT(tip(ETalent::SKILL_SPECIAL), HasSubstr(">3<"));
  EXPECT_NEAR(before.specialCoolDown, 5, 0.15f);
  EXPECT_NEAR(after.specialCoolDown, 3, 0.15f);
  EXPECT_THAT(tip(ETalent::SKILL_ULTIMATE), HasSubstr(">6<"));
  EXPECT_NEAR(before.ultraCoolDown, 10, 0.15f);
  EXPECT_NEAR(after.ultraCoolDown, 6, 0.15f);
}

TEST_F(Talents, ValuesAreShownInTheirOwnUnits) {
  StartAtMenu();
  // Strength is stored as a fraction and multiplied by 100, while the crit rate is already in
  // percent. Cooldown talents store the seconds taken off, so 0.6 from 5 reads 4.4s.
  EXPECT_EQ(TalentTexts::Value(ETalent::STRENGTH, 0.27f), "27%");
  EXPECT_EQ(TalentTexts::Value(ETalent::CRIT_RATE, 3), "3%");
  EXPECT_EQ(TalentTexts::Value(ETalent::ENERGY, 30), "30");
  EXPECT_EQ(TalentTexts::Value(ETalent::SKILL_SPECIAL, 0.6f), "4.4s");
  EXPECT_EQ(TalentTexts::Value(ETalent::SKILL_ULTIMATE, 0), "10s");
  EXPECT_EQ(TalentTexts::Tip(ETalent::SPEED, 0.06f),
            "Increases all heroes' move speed by <color=#FFD700>6%</color>");
}

}  // namespace
}  // namespace ink
