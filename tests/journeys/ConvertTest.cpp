/*
 * Trades hero fragments for those of another hero, and merges and splits soul stones, all within
 * PopupConvert. The first two tests go through the guidance of a first opening, while the others
 * call Open to get past it with a known number of gems. ExpectRefusal and TakeGrant each close the
 * dialog that came up on top, so that the next tap reaches the popup again.
 */
#include "core/config/ConfigDataManager.h"
#include "platform/scene/Scenes.h"
#include "progression/heroes/CardHero.h"
#include "progression/stones/PopupConvert.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

class Convert : public GameFixture {
 protected:
  void Open(int gems) {
    // Has to be set before the popup opens, or the guidance would hold the taps to its own steps.
    Do("set PopupConvert 2");
    StartAtMenu();
    // Assigned and not added, so the balance is exact whatever the player had at the start.
    Saved().saveData.diamond = gems;
    Tap("OnConvert");
    Wait(0.4f);
  }

  // The flag picks the side to fill: false for the hero who gives a fragment, true for the one who
  // receives it.
  void Choose(int from, int to) {
    Tap("OnSelectCardConvert:false");
    Tap("OnSelectCard:" + std::to_string(from));
    Tap("OnSelectCardConvert:true");
    Tap("OnSelectCard:" + std::to_string(to));
  }

  /// Taps, expects the text, and closes the dialog that showed it.
  void ExpectRefusal(std::string_view control, std::string_view text) {
    Tap(control);
    // The popup itself and the refusal on top of it.
    EXPECT_EQ(Dialogs().size(), 2u);
    EXPECT_TRUE(Shows(text)) << text;
    Back();
  }

  void TakeGrant() {
    WaitFor("BuyBrellDialog");
    Back();
    Wait(0.1f);
  }
};

TEST_F(Convert, TheFirstOpeningGuidesThroughOneFreeTrade) {
  StartAtMenu();
  const int gems = Saved().diamond();
  Tap("OnConvert");
  for (const char* step : {"OnSelectCard:0", "OnSelectCardConvert:true", "OnSelectCard:1", "OnConvertGold"})
    Tap(step);
  TakeGrant();
  EXPECT_EQ(Saved().diamond(), gems);
  EXPECT_EQ(Saved().GetFragment(0), 0);
  EXPECT_EQ(Saved().GetFragment(1), 1);

  int cards = 0;
  Scenes::Find<PopupConvert>()->GetNode().ForEachInChildren<CardHero>([&](const CardHero&) { ++cards; });
  EXPECT_GE(cards, ConfigDataManager::I().configHeroData.Count()) << "every hero needs a card";
}

TEST_F(Convert, TheBackKeyStepsThroughTheGuidanceBeforeItCloses) {
  StartAtMenu();
  Tap("OnConvert");
  // Four presses of the back key are used up by the guidance and leave the popup open; the fifth
  // closes it.
  for (int step = 0; step < 4; ++step) {
    Wait(0.6f);
    Back();
    EXPECT_TRUE(IsOpen("PopupConvert"));
  }
  Wait(0.3f);
  Back();
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(Convert, AFragmentCostsGemsByRankAndAPlayerWhoIsShortKeepsEverything) {
  Open(0);
  const int price = 100 * RankValue(ConfigDataManager::Hero(6).getRank());
  // One gem short of the price, so the refusal for gems is met at its very edge. The single gem
  // added later lifts it.
  Saved().AddDiamond(price - 1, "Test");
  Saved().AddFragment(2, 1, "Test");
  ExpectRefusal("OnConvertGold", "hero A");
  Choose(2, 6);
  ExpectRefusal("OnConvertGold", "Gems");
  Saved().AddDiamond(1, "Test");
  // The gems suffice by now, but hero 6 has no fragment to give, so the refusal is about the
  // fragment: 0 of 1.
  Choose(6, 6);
  ExpectRefusal("OnConvertGold", "0/1");

  Choose(2, 6);
  Tap("OnConvertGold");
  TakeGrant();
  EXPECT_EQ(Saved().diamond(), 0);
  EXPECT_EQ(Saved().GetFragment(2), 0);
  EXPECT_EQ(Saved().GetFragment(6), 1);
  EXPECT_EQ(Saved().GetDailyMission(TypeMission::CONVERT_CARD).number, 1);
  EXPECT_EQ(Saved().GetAchievement(TypeMission::CONVERT_CARD)->number, 1);
}

TEST_F(Convert, OnlyAWatchedVideoTradesAndUsesUpOneOfTheDay) {
  Open(0);
  // Leaves exactly one trade for the day. The skipped video must not use it up, or the second tap
  // would find the button closed.
  Saved().totalVideoConvertTodays = 1;
  Saved().AddFragment(2, 2, "Test");
  Choose(2, 3);
  Tap("OnConvertVideo");
  SkipVideo();
  EXPECT_EQ(Saved().GetFragment(2), 2);
  Wait(3);
  Tap("OnConvertVideo");
  WatchVideo();
  TakeGrant();
  EXPECT_EQ(Saved().GetFragment(2), 1);
  EXPECT_EQ(Saved().GetFragment(3), 1);
  EXPECT_FALSE(CanTap("OnConvertVideo"));
}

TEST_F(Convert, StonesMergeAndSplitWithinTheirTiers) {
  Open(49);
  // The index is the tier and the tiers not listed are 0, so there is one stone of tier 2, where a
  // merge needs two.
  Saved().saveData.stones = {0, 0, 1};
  Tap("GoToPanel:1");
  ExpectRefusal("OnClickButton:6", "highest rank");
  ExpectRefusal("OnMerge", "Choose a soul");
  Tap("OnClickButton:2");
  ExpectRefusal("OnMerge", "Not enough soul");
  Saved().EarnStone(2, 1, "Test");
  ExpectRefusal("OnMerge", "gems");
  // 49 + 61 = 110 gems, which the merge and the split below use up to the last one.
  Saved().AddDiamond(1 + 60, "Test");
  Tap("OnMerge");
  TakeGrant();
  EXPECT_EQ(Saved().saveData.stones, (std::array{0, 0, 0, 1, 0, 0, 0}));
  // A merge also clears the choice, so the same tap is refused once more.
  ExpectRefusal("OnMerge", "Choose a soul");

  Tap("GoToPanel:2");
  ExpectRefusal("OnClickButton:0", "lowest rank");
  Tap("OnClickButton:3");
  Tap("OnSplit");
  TakeGrant();
  // The split undoes the merge: one stone of tier 3 gives back two of tier 2.
  EXPECT_EQ(Saved().saveData.stones, (std::array{0, 0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(Saved().diamond(), 0);
  EXPECT_EQ(Saved().GetDailyMission(TypeMission::MERGE).number, 1);
  EXPECT_EQ(Saved().GetDailyMission(TypeMission::SPLIT).number, 1);
}

}  // namespace
}  // namespace ink
