/*
 * Runs the real interface from the menu: views and their back stack, dialogs, toasts, tooltips,
 * rewards and guided lessons. Tests act as a player does, through Tap, Back and Wait, or call the
 * managers directly, and then look at the open dialogs, the visible texts and the saved data.
 * Callbacks made by Note write to the shared list lines, whose order shows which ran and when.
 * Restart stands for quitting and coming back, so what is read after it must have been saved.
 */
#include <fmt/core.h>

#include "economy/grants/Item.h"
#include "gui/Prompts.h"
#include "gui/UIPooling.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/MessageParams.h"
#include "gui/views/ViewManager.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/base/Assets.h"
#include "platform/scene/Template.h"
#include "platform/system/Prefs.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Framework : GameFixture {
  Framework() {
    driver.Prepare();
    // The credits are replaced by an empty view before the game starts, so that switching to them
    // needs nothing of the real screen.
    Assets::Override("templates/ui/View/CreditView.xml", "<EmptyView/>");
    StartAtMenu();
  }

  // The action holds its own copy of the text but refers to the fixture, so it must not outlive
  // the test.
  Action Note(std::string line) {
    return [this, line] { lines.push_back(line); };
  }

  void Ask() {
    DialogManager::Show(DialogIndex::YesNoDialog, YesNoDialogParams{"?", Note("yes"), Note("no")});
  }

  static std::vector<ViewIndex> BackStack() {
    // Copied out, so that the result stays as it was while the manager's own stack changes.
    const auto stack = ViewManager::I().BackStack();
    return {stack.begin(), stack.end()};
  }

  std::vector<std::string> lines;
};

TEST_F(Framework, TheBackStackRemembersAndALaterSwitchCancelsAnEarlierOne) {
  Do("set isCollectDailyGift 1");
  ViewManager::BackEmptyWithView(ViewIndex::CreditView, nullptr, Note("credits"));
  Wait(1);
  EXPECT_THAT(BackStack(), ElementsAre(ViewIndex::MenuView));
  ViewManager::SwitchPrevious();
  Wait(1);
  EXPECT_EQ(ViewName(), "MenuView");
  EXPECT_THAT(BackStack(), IsEmpty());

  ViewManager::SwitchView(ViewIndex::CreditView, nullptr, Note("cancelled"));
  // Asked for before the first switch has finished, which drops that switch along with its
  // callback.
  ViewManager::SwitchView(Note("blank"));
  Wait(1);
  EXPECT_THAT(lines, ElementsAre("credits", "blank"));
  // Both requests stored the menu, the view being left at the time, so the cancelled one leaves
  // its entry behind too.
  EXPECT_THAT(BackStack(), ElementsAre(ViewIndex::MenuView, ViewIndex::MenuView));
}

TEST_F(Framework, AFailedSwitchEndsOnTheMenuWithTheCoverLifted) {
  Do("set isCollectDailyGift 1");
  // The error has to be announced before the call that causes it.
  ExpectError("[ViewManager] Not found UnlockFighterView");
  ViewManager::SwitchBehindCover(ViewIndex::UnlockFighterView);
  Wait(2);
  EXPECT_EQ(ViewName(), "MenuView");
  EXPECT_FALSE(GlobalGUI::I().IsCovered());
}

TEST_F(Framework, DialogsStackOnceEachAndCloseInOrder) {
  Ask();
  DialogManager::AddOnCloseCallback(Note("closed"));
  Prompts::Message("first");
  // Asking again while the question is open lifts it above the message instead of opening a second
  // one.
  Ask();
  EXPECT_THAT(Dialogs(), ElementsAre("MessageDialog", "YesNoDialog"));
  ExpectError("Not found PopupHeroSale");
  DialogManager::Show(DialogIndex::PopupHeroSale);

  Tap("OnNo");
  // The close callback runs before the answer, so an answer that opens another dialog finds this
  // one closed.
  EXPECT_THAT(lines, ElementsAre("closed", "no"));
  Ask();
  DialogManager::I().ShowToolTip({}, "title", "info");
  // The message, the question and the tooltip make three layers, and each press of the back key
  // removes the topmost.
  for (const size_t left : {2, 1, 0}) {
    Back();
    EXPECT_EQ(Dialogs().size(), left);
  }
  EXPECT_THAT(lines, ElementsAre("closed", "no")) << "the back key gives no answer";
}

TEST_F(Framework, EachNameFindsItsOwnTemplateThoughALongerOneContainsIt) {
  // The names nest on purpose: ABoosterDialogs contains BoosterDialog, which contains Booster. A
  // search that took the first partial match could return the wrong one.
  for (const char* name : {"ABoosterDialogs", "BoosterDialog", "Booster"})
    Assets::Override(std::string("templates/pool/") + name + ".xml", "<Node/>");
  Assets::Override("templates/pools.xml", R"(<Node><Add component="UIPooling" strRoot="pool"/></Node>)");
  UIPooling& pool = *Template::Load("pools").Instantiate(&DialogManager::I().GetNode()).Get<UIPooling>();
  for (const std::string_view name : {"BoosterDialog", "Booster", "ABoosterDialogs"}) {
    EXPECT_EQ(pool.Spawn(name)->Name(), name);
  }
  // With no exact match, part of a name is enough, and just one of the three contains this part.
  EXPECT_EQ(pool.Spawn("Dialogs")->Name(), "ABoosterDialogs");
  EXPECT_EQ(pool.Spawn("Missing"), nullptr);
}

TEST_F(Framework, AnOptionKeepsItsLabelAndEachButtonAnswersOnceAfterTheClose) {
  const auto ask = [this](std::string option) {
    DialogManager::Show(
        DialogIndex::MessageWithOptionDialog,
        MessageWithOptionDialogParams{
            .msg = "?",
            .OnOptionButton = [this] { lines.push_back("option " + std::to_string(Dialogs().size())); },
            .OnBackButton = Note("ok"),
            .option = std::move(option)});
  };
  ask("Elsewhere");
  Tap("OnOption");
  ask("");
  Wait(0.5f);
  EXPECT_TRUE(Shows("ELSEWHERE"));
  Back();
  ask("");
  Tap("OnBack");
  EXPECT_THAT(lines, ElementsAre("option 0", "ok"));

  DialogManager::Show(DialogIndex::RatingDialog);
  Back();
  EXPECT_EQ(Saved().saveData.ratingCounter, 1) << "the request counts once it has been seen";
}

TEST_F(Framework, ADialogInMotionKeepsTheBackKey) {
  Prompts::Message("busy");
  DialogManager::CurrentDialog()->isSkipDevice = true;
  Back();
  EXPECT_THAT(Dialogs(), ElementsAre("MessageDialog"));
  // The refused key must not fall through to the view beneath either.
  EXPECT_EQ(ViewName(), "MenuView");
  DialogManager::CurrentDialog()->isSkipDevice = false;
  Back();
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(Framework, ToastsAndTooltipsCloseOnTheFirstTimer) {
  DialogManager& dialogs = DialogManager::I();
  dialogs.ShowWarning("first");
  Wait(3);
  dialogs.ShowWarning("second");
  // 5.1 s after the first toast but just 2.1 s after the second.
  Wait(2.1f);
  EXPECT_FALSE(IsOpen("WarningDialog")) << "a second toast does not extend the first one's time";

  // The position lies far beyond the screen's right edge, so the tooltip has to be pushed back in.
  dialogs.ShowToolTip({99999, 0}, "title", "far right", Note("hidden"), 2);
  const Reply tip = Do("ui");
  for (const Reply& text : tip["texts"]) {
    if (text["text"] != "far right") continue;
    // The left edge plus the width gives the right edge.
    const int right = text["rect"][0].get<int>() + text["rect"][2].get<int>();
    EXPECT_LE(right, 1280) << "kept inside the screen";
  }
  Wait(2.1f);
  EXPECT_FALSE(IsOpen("ToolTip"));
  Prompts::Message("below");
  dialogs.ShowToolTip({}, "title", "info", Note("hidden"), 0);
  // One press closes the tooltip and leaves the message below it open.
  Back();
  EXPECT_FALSE(IsOpen("ToolTip"));
  EXPECT_THAT(Dialogs(), ElementsAre("MessageDialog"));
  EXPECT_THAT(lines, ElementsAre("hidden")) << "the back key closes it without an answer";
}

TEST_F(Framework, FlyingRewardsAddUpExactlyEvenAcrossAQuit) {
  for (const int value : {0, -3, 7, 11, 1234}) {
    const int before = Saved().brell();
    DialogManager::I().OnClaimCoin(value, "test", {}, Note("one"), Note("all"));
    Wait(2);
    EXPECT_EQ(Saved().brell() - before, std::max(value, 0));
    // One callback comes per flying piece, with at most ten pieces: 7 fly as seven, while 11 fly
    // as ten and must still add up to 11.
    EXPECT_EQ(std::ranges::count(lines, "one"), std::clamp(value, 0, 10));
    // Empties the list for the next value, which is why the pieces have to be counted first.
    EXPECT_EQ(std::ranges::count(std::exchange(lines, {}), "all"), value > 0);
  }
  const int before = Saved().diamond();
  DialogManager::I().OnClaimDiamond(999, "test", {});
  // Stops in mid-flight, when part of the 999 has been credited and the rest has not.
  Wait(1.2f);
  EXPECT_THAT(Saved().diamond() - before, testing::AllOf(testing::Gt(0), testing::Lt(999)));
  Restart();
  EXPECT_EQ(Saved().diamond() - before, 999);
}

TEST_F(Framework, TheGrantDialogPaysOncePerShowingTriplesTheSixthAndStopsAtSevenADay) {
  const Item keys{TypeItem::EPIC_KEY, 2};
  // The item is worth 2: watching a video makes it 4, the sixth time 6. On the eighth showing the
  // daily seven are used up, so the plain 2 remain.
  for (const int expected : {4, 4, 4, 4, 4, 6, 4, 2}) {
    const int before = Saved().epickey();
    keys.ShowGrant("test", true);
    // Covers the grant and uncovers it again, which must not count as a new showing and pay twice.
    Prompts::Message("above");
    Back();
    if (CanTap("OnX2Rward")) {
      Tap("OnX2Rward");
      // A skipped video earns nothing, but the button must remain for another try.
      SkipVideo();
      Tap("OnX2Rward");
      WatchVideo();
    }
    Tap("OnClaim");
    EXPECT_EQ(Saved().epickey() - before, expected);
  }
}

TEST_F(Framework, LivesCostExactlyFiftyGems) {
  // Sets the balance to exactly 99, enough for one purchase of 50 but not for two.
  Saved().AddDiamond(99 - Saved().diamond(), "test");
  Tap("OnShowTicket");
  Tap("OnGem");
  Tap("OnGem");
  Wait(2);
  // The second tap finds 49 gems left, so it opens a message and takes nothing.
  EXPECT_THAT(Dialogs(), ElementsAre("PopupLife", "MessageWithOptionDialog"));
  EXPECT_EQ(Saved().diamond(), 49);
  // Bought lives may go above the usual limit of 100.
  EXPECT_TRUE(Shows("130/100"));
}

TEST_F(Framework, ALanguageChangeRetextsWhatIsOpenAndIsKept) {
  Ask();
  DialogManager::I().ShowPopupLanguage(Note("picked"));
  Tap("OnSelectLang:2");
  // The question was opened before the change, so its text must be replaced while it is on show.
  EXPECT_TRUE(Shows("はい"));
  EXPECT_THAT(lines, ElementsAre("picked"));
  Restart();
  Ask();
  Wait(1);
  EXPECT_TRUE(Shows("はい"));
}

TEST_F(Framework, GuidanceLiftsOneElementAtATimeAndAlwaysLeavesSomethingToTap) {
  Assets::Override("templates/host.xml", R"(
      <Node anchor="stretch">
        <HorizontalLayout id="row"><Button id="a" size="99"/><Button id="b" size="99" interactable="false"/></HorizontalLayout>
        <Include template="ui/parts/Guidance" viewname="Lesson">
          <step target="a" message="Common.Yes"/><step target="b" message="Common.No"/>
        </Include>
      </Node>)");
  const Node& host = Template::Load("host").Instantiate(&DialogManager::I().GetNode());
  TutorialView1& guide = *host.GetInChildren<TutorialView1>();
  guide.OnShow();
  // Nothing has been scheduled yet, so showing the guide starts no lesson.
  EXPECT_FALSE(guide.isTutorialRunning());

  // Gives the row time to lay out its buttons, since the rectangle is compared after the lift.
  Wait(0.1f);
  const Rect place = host.Find("a")->WorldRect();
  TutorialView1::Schedule("Lesson");
  guide.OnShow();
  // With a button that can be tapped, a tap on the shade beside it must not move the lesson on.
  Tap("guideShade");
  EXPECT_TRUE(CanTap("a") && Shows("Yes"));
  EXPECT_EQ(host.Find("a")->WorldRect(), place);
  EXPECT_EQ(Prefs::GetInt("Lesson"), 2);

  guide.OnNextTutorial();
  // Button b is not interactable, so here the shade has to accept the tap, or the player would be
  // stuck.
  Tap("guideShade");
  Wait(0.2f);
  EXPECT_FALSE(guide.isTutorialRunning());
  // Once released, the element is back in its row at its old index, behind a.
  EXPECT_EQ(host.Find("row")->Child(1).Name(), "b");
}

TEST_F(Framework, GuidanceLeavesItsElementInSightWithTheFingertipOnIt) {
  // Elements in the corners, the middle and along the bottom of the screen, small and large.
  const struct {
    const char* anchor;
    const char* pos;
    const char* size;
  } cases[] = {
      {"top-left", "60 -120", "90 90"}, {"center", "0 0", "260 370"}, {"bottom-right", "-40 30", "380 90"},
      {"bottom", "0 20", "120 80"},     {"left", "40 0", "160 160"},  {"top-right", "-30 -30", "200 120"},
  };
  for (int i = 0; const auto& [anchor, pos, size] : cases) {
    // The name serves as both template path and lesson key, so it has to differ per case; a shared
    // key would mix up the lessons' stored progress.
    const std::string name = fmt::format("guided{}", i++);
    Assets::Override("templates/" + name + ".xml", fmt::format(R"(
        <Node anchor="stretch">
          <Button id="a" anchor="{}" pos="{}" size="{}"/>
          <Include template="ui/parts/Guidance" viewname="{}"><step target="a" message="Common.Yes"/></Include>
        </Node>)",
                                                               anchor, pos, size, name));
    const Node& host = Template::Load(name).Instantiate(&DialogManager::I().GetNode());
    TutorialView1::Schedule(name);
    host.GetInChildren<TutorialView1>()->OnShow();
    Wait(0.5f);
    SCOPED_TRACE(name);
    const Rect element = host.Find("a")->WorldRect();
    const Rect bubble = host.Find("guideBubble")->WorldRect();
    EXPECT_FALSE(bubble.Overlaps(element));
    // A rectangle equals its intersection with the screen just when it lies wholly inside it.
    EXPECT_EQ(bubble.Intersection(host.WorldRect()), bubble);
    EXPECT_TRUE(element.Contains(host.Find("guideHand")->WorldPosition()));
  }
}

}  // namespace
}  // namespace ink
