/*
 * Runs small scenes frame by frame and checks when components, routines, delayed calls, events,
 * tweens, pooled nodes and singletons act and when they stop. Probes write words into the
 * fixture's shared log while Step and Wait move time on, and Take empties it, so an expectation
 * covers just what happened since the last one. Endings are tested by absence: a word must stay
 * out of the log after its time has passed. A destroyed node lives until its frame ends, so a Step
 * comes before checks that it is gone.
 */
#include <gmock/gmock.h>

#include "platform/base/Time.h"
#include "platform/scene/NodeSearch.h"
#include "platform/scene/Pool.h"
#include "platform/scene/SingletonMono.h"
#include "platform/scene/Tween.h"
#include "support/EngineFixture.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

struct Probe : Component {
  explicit Probe(Lines& lines) : lines(lines) {}

  // The action is taken by value because the coroutine outlives the caller's expression; a
  // reference to a temporary would dangle after the first wait. It runs inside the routine, so it
  // can try to end the very routine that is calling it.
  Routine Count(Action between = [] {}) {
    lines.push_back("one");
    co_await Seconds(0.5f);
    between();
    co_await Finish();
  }

  Routine Finish() {
    co_await NextFrame();
    lines.push_back("two");
  }

  Lines& lines;
};

struct Talker : Probe {
  using Probe::Probe;
  void OnCreate() override { lines.push_back("create"); }
  void OnEnable() override { lines.push_back("enable"); }
  void OnStart() override { lines.push_back("start"); }
  void Update() override { lines.push_back("update"); }
  void OnDisable() override { lines.push_back("disable"); }
  void OnDestroy() override { lines.push_back("destroy"); }
};

struct Lifetime : EngineFixture {
  // The log is destroyed before the base class's members, so the engine has to go first:
  // components still alive would otherwise write their last words into a dead vector.
  ~Lifetime() override { engine.reset(); }

  Lines Take() { return std::exchange(lines, {}); }
  Probe& NewProbe() { return Node::Create("probe").Add<Probe>(lines); }

  Lines lines;
};

TEST_F(Lifetime, AComponentHearsOfItsLifeInOrderAndDiesAtTheEndOfTheFrame) {
  Node& parent = Node::Create("parent");
  parent.SetActive(false);
  const Handle<Talker> talker = Node::Create("child", &parent).Add<Talker>(lines);
  Step();
  EXPECT_THAT(Take(), IsEmpty());

  // The first activation brings create, enable and start; the second brings enable alone. The
  // single Step accounts for the one update.
  parent.SetActive(true);
  Step();
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("create", "enable", "start", "update", "disable", "enable"));

  // The child is condemned twice, through its parent and directly, yet reports one destroy. It
  // still gets this frame's update first.
  parent.Destroy();
  talker->GetNode().Destroy();
  EXPECT_TRUE(talker);
  Step();
  EXPECT_THAT(Take(), ElementsAre("update", "disable", "destroy"));
  // A node made after the destruction must not revive the old handle, even if it takes over the
  // same storage.
  Node::Create("heir of the slot");
  EXPECT_FALSE(talker);
  EXPECT_THROW(talker->GetNode(), std::logic_error);
}

struct Stumbler : Component {
  void Update() override { throw std::runtime_error("stumbled"); }
};

TEST_F(Lifetime, AFailingUpdateCostsOnlyItselfAndARoutineRunsAtOnceToItsFirstWait) {
  ExpectError("stumbled");
  Node::Create("stumbler").Add<Stumbler>();
  Node::Create("talker").Add<Talker>(lines);
  Step(2);
  EXPECT_THAT(Take(), ElementsAre("create", "enable", "start", "update", "update"));

  Probe& probe = NewProbe();
  probe.StartRoutine(probe.Count());
  // No Step lies between the start and this check, so the word was written during StartRoutine
  // itself.
  EXPECT_THAT(Take(), ElementsAre("one"));
}

TEST_F(Lifetime, ARoutineEndsWithDeactivationAndADelayedCallOnlyWithItsNode) {
  Probe& probe = NewProbe();
  probe.StartRoutine(probe.Count());
  Step(30);
  EXPECT_THAT(Take(), ElementsAre("one"));
  // The half second is over in the 30th frame; NextFrame in Finish then costs one more, so the
  // second word comes in the 31st.
  Step();
  EXPECT_THAT(Take(), ElementsAre("two"));

  probe.StartRoutine(probe.Count());
  probe.Invoke(1, [&] { lines.push_back("late"); });
  probe.Invoke(3, [&] { lines.push_back("never"); });
  // Deactivation stops the routine before its second word, but the one-second call still fires.
  // Destroying the node after two seconds cancels the call due at three, and the last wait runs
  // past that moment.
  probe.SetActive(false);
  Wait(2);
  probe.GetNode().Destroy();
  Wait(2);
  EXPECT_THAT(Take(), ElementsAre("one", "late"));
}

TEST_F(Lifetime, ARoutineMayEndItselfInAnyWay) {
  const std::vector<std::function<void(Probe&)>> endings{
      [](Probe& probe) { probe.StopAllRoutines(); },
      [](Probe& probe) { probe.SetActive(false); },
      [](Probe& probe) { probe.GetNode().Destroy(); },
      [](Probe&) { throw std::runtime_error("stumbled"); },
  };
  ExpectError("stumbled");
  for (const auto& end : endings) {
    Probe& probe = NewProbe();
    // The ending strikes halfway through Count, after the half-second wait. One second is long
    // enough for the second word to appear if the routine were still running.
    probe.StartRoutine(probe.Count([&] { end(probe); }));
    Wait(1);
    EXPECT_THAT(Take(), ElementsAre("one"));
  }
}

TEST_F(Lifetime, APauseHoldsScaledTimeAndAFreezeHoldsEverythingElse) {
  Probe& probe = NewProbe();
  probe.Invoke(0.1f, [&] { lines.push_back("scaled"); });
  probe.InvokeUnscaled(0.1f, [&] { lines.push_back("unscaled"); });
  Probe& card = NewProbe();
  card.InvokeUnscaled(0.1f, [&] { lines.push_back("card"); });
  Time::SetScale(0);
  // During the first second just the card's node runs, so its call comes first although the other
  // unscaled call was scheduled earlier. That one fires after the unfreeze; the scaled one stays
  // stuck at scale zero.
  engine->Freeze(card.GetNode());
  Wait(1);
  engine->Unfreeze();
  Wait(1);
  EXPECT_THAT(Take(), ElementsAre("card", "unscaled"));
}

TEST_F(Lifetime, AnEventSurvivesChangesAndFailuresWhileItIsRaised) {
  Event<> event;
  Probe &first = NewProbe(), &leaver = NewProbe(), &doomed = NewProbe();
  // The handler removes itself and goes on using its captures, so its closure must survive until
  // the call returns. The first raise skips the removed leaver, leaves the new subscription for
  // the next raise, and still reaches doomed despite the exception.
  event.Subscribe(&first, [&] {
    event.Unsubscribe(&leaver);
    event.Unsubscribe(&first);
    event.Subscribe(&first, [&] { lines.push_back("joined"); });
    throw std::runtime_error("stumbled");
  });
  event.Subscribe(&leaver, [&] { lines.push_back("left"); });
  event.Subscribe(&doomed, [&] { lines.push_back("doomed"); });
  ExpectError("stumbled");
  event.Raise();
  doomed.GetNode().Destroy();
  Step();
  event.Raise();
  EXPECT_THAT(Take(), ElementsAre("doomed", "joined"));
}

TEST_F(Lifetime, ATweenLandsExactlyAndEndsWithItsOwner) {
  Node &mover = Node::Create("mover"), &doomed = Node::Create("doomed");
  // After one second the delay has used half, leaving 0.5 of the one-second move: x is 10 * 0.5 =
  // 5. At 1.5 seconds x must equal 10 exactly, without rounding left over from the frames.
  Tween::Move(mover, {10, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] {
    lines.push_back("done");
  });
  const Tween lost = Tween::Scale(doomed, Vec2(2), 1).OnComplete([&] { lines.push_back("never"); });
  doomed.Destroy();
  Wait(1);
  EXPECT_NEAR(mover.Position().x, 5, 1e-3);
  EXPECT_FALSE(lost.IsActive());
  // Completing a tween whose owner is gone must do nothing, not even call its callback.
  lost.Complete();
  Wait(0.5f);
  EXPECT_EQ(mover.Position().x, 10);
  EXPECT_THAT(Take(), ElementsAre("done"));
}

TEST(Eases, RunWithoutAJumpFromZeroToOne) {
  for (const EnumMember& ease : EnumMembers<Ease>()) {
    const auto at = [&](int step) { return Evaluate(Ease{ease.value}, static_cast<float>(step) / 1000); };
    // The last pass compares step 999 with step 1000, so the inputs cover 0 to 1 inclusive.
    for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.05) << ease.name << step;
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);
}

TEST_F(Lifetime, AStaleTimedReturnNeverTakesTheNextUsersInstance) {
  Pool& pool = Node::Create("pool").Add<Pool>();
  const Template& spark = Define("spark", R"(<Node scale="2"/>)");
  Node& first = pool.Spawn(spark);
  pool.Despawn(&first, 1);
  Tween::Scale(first, Vec2(9), 2);
  Wait(0.5f);
  // This early return leaves a timer due at one second and a tween running until two. The
  // three-second wait below passes both while the same instance serves its second user, whose
  // scale must be the template's 2, not 9.
  pool.Despawn(&first);

  Node& second = pool.Spawn(spark);
  Wait(3);
  EXPECT_EQ(&second, &first);
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(second.Scale(), Vec2(2));
  pool.Despawn(&second, 1);
  Wait(1);
  EXPECT_EQ(pool.SpawnedCount(), 0);
}

struct Referee : SingletonMono<Referee> {};
INK_COMPONENT(Referee);
struct Clerk : ManualSingletonMono<Clerk> {};
INK_COMPONENT(Clerk);

TEST_F(Lifetime, ASceneChangeSparesKeptNodesAndBringsItsOwnSingleton) {
  const Handle<Referee> made = Referee::I();
  EXPECT_EQ(made->GetNode().Name(), "[@Referee]");
  EXPECT_TRUE(Referee::IsInstanceNew());
  const Handle<Node> kept = Node::Create("kept");
  kept->KeepAcrossScenes();

  Define("ring", R"(<Scene><Referee id="placed"/></Scene>)");
  Scenes::Define(7, "ring");
  Scenes::LoadAsync(7);
  // Set before any frame runs, the hold lets loading reach full progress while the old scene, and
  // its singleton, stay alive.
  Scenes::Hold(true);
  Wait(1);
  EXPECT_EQ(Scenes::Progress(), 1);
  EXPECT_TRUE(made);

  Scenes::Hold(false);
  Step();
  EXPECT_TRUE(kept && !made);
  EXPECT_EQ(Referee::I().GetNode().Name(), "placed");
  EXPECT_FALSE(Referee::IsInstanceNew());
}

TEST_F(Lifetime, AnInactiveSingletonIsNotFoundAndAManualOneKeepsItsFirstInstance) {
  Node& shelf = Node::Create("shelf");
  shelf.SetActive(false);
  // I() passes over this inactive instance and makes its own node, recognisable by the bracketed
  // name.
  shelf.Add<Referee>();
  EXPECT_EQ(Referee::I().GetNode().Name(), "[@Referee]");

  Node& first = Node::Create("first");
  const Handle<Clerk> registered = first.Add<Clerk>();
  Node& second = Node::Create("second");
  second.Add<Clerk>();
  Step();
  EXPECT_EQ(Clerk::I(), registered.Get());
  // Removing the later instance must not clear the registration of the first; removing the first
  // does, and I() then gives null.
  second.Destroy();
  Step();
  EXPECT_EQ(Clerk::I(), registered.Get());
  first.Destroy();
  Step();
  EXPECT_EQ(Clerk::I(), nullptr);
}

TEST_F(Lifetime, SearchesGoDepthFirstAndNotIntoAMatch) {
  const Node& top = Build(R"(<Node id="A"><Node id="P1"><Node id="P2"/><Node id="X"/></Node><Node id="X"/>
                             <Node id="Q"><Node id="P3"/></Node><Node id="P4"/></Node>)");
  const auto names = [](const std::vector<Node*>& nodes) {
    std::string joined;
    for (const Node* node : nodes) joined += node->Name();
    return joined;
  };
  // The X below P1 wins over the shallower one because P1's whole branch is searched first. The
  // starting node itself is no candidate, hence null for A.
  EXPECT_EQ(FindDeepChild(top, "X")->Path(), "A/P1/X");
  EXPECT_EQ(FindDeepChild(top, "A"), nullptr);
  // P2 is missing because the search doesn't enter the matching P1, while Q doesn't match and is
  // entered, giving P3. The same-depth search sees direct children alone.
  EXPECT_EQ(names(FindDeepChildsWithStartName(top, "P")), "P1P3P4");
  EXPECT_EQ(names(FindChildsSameDeep(top, "P")), "P1P4");
}

}  // namespace
}  // namespace ink
