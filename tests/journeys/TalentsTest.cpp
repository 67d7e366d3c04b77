#include <numeric>

#include "core/config/ConfigDataManager.h"
#include "progression/talents/TalentSpin.h"
#include "progression/talents/TalentTexts.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

class Talents : public GameFixture {
 protected:
  void Open(int tickets) {
    Do("set campaign.target.level 5");
    StartAtMenu();
    Saved().TalentTicket = tickets;
    Tap("OnTalent");
    Wait(0.7f);
  }

  static int LevelsLearned() {
    const auto& talents = Saved().talentData.talents;
    return std::accumulate(talents.begin(), talents.end(), 0,
                           [](int sum, const TalentDataNode& node) { return sum + node.level + 1; });
  }
};

TEST(TalentRoulette, EndsOnTheDrawnTalent) {
  for (int target = 0; target < kTalentCount; ++target) {
    const std::vector<float> rests = TalentSpin().Rests(kTalentCount, target);
    EXPECT_EQ((std::ssize(rests) - 1) % kTalentCount, target);
    EXPECT_GT(rests.back(), 3 * rests[rests.size() / 2]);
  }
}

TEST_F(Talents, ATicketBuysOneLevelAndNothingInterruptsTheSpin) {
  Open(2);
  Tap("OnUpgrade");
  Tap("OnUpgrade");
  Tap("Close");
  Back();
  EXPECT_TRUE(IsOpen("PopupTalent"));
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

TEST_F(Talents, TheGuidedSpinIsFreeAndAQuitStillGrantsIt) {
  Do("set PopupTalent 1");
  Open(1);
  Tap("OnUpgrade");
  Restart();
  EXPECT_EQ(LevelsLearned(), 1);
  EXPECT_EQ(Saved().TalentTicket, 1);
}

TEST_F(Talents, NoSpinWithoutATicketOrATalentToRaise) {
  Open(0);
  Tap("OnUpgrade");
  EXPECT_TRUE(Shows("Insufficient tickets"));
  Back();

  Saved().TalentTicket = 1;
  for (TalentDataNode& node : Saved().talentData.talents) {
    node.level = ConfigDataManager::I().configTalentData.GetTalentMaxLevel(node.talent);
  }
  Tap("OnUpgrade");
  EXPECT_TRUE(Shows("Max Level Reached!"));
  EXPECT_EQ(Saved().TalentTicket, 1);
}

TEST_F(Talents, ValuesAreShownInTheirOwnUnits) {
  StartAtMenu();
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
