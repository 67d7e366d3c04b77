// Measures a three-against-three fight with special moves, the menus, the way from the window to the title,
// and the memory over many fights. Its figures mean something only in a release build.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <new>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "app/Options.h"
#include "battle/InGameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/match/ViewIndex.h"
#include "core/save/DataManager.h"
#include "drive/Controls.h"
#include "drive/Fight.h"
#include "drive/Samples.h"
#include "fight/BaseCharacter.h"
#include "fight/ai/AIControl.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/views/View.h"
#include "platform/base/Enum.h"
#include "platform/base/Log.h"
#include "platform/base/Saturate.h"
#include "platform/render/Canvas.h"
#include "platform/render/Window.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace ink {
namespace {

constexpr int kFrames = 60 * 60;
constexpr int kBossLevel = 14;
constexpr int kUltraLevel = 10;
/// Enough that neither team falls before the frames are played.
constexpr int kSturdyHp = 25000;
constexpr int kDrawEvery = 10;
constexpr int kLayers = 4;
/// How often each side is made to perform one of its special moves, in frames.
constexpr int kMoveEvery = 150;

constexpr int kFights = 100;
/// The first fights fill the caches; memory should stay flat after them.
constexpr int kSettlingFights = 10;
constexpr float kFightSeconds = 3;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr double kFrameMilliseconds = Time::kStep * 1000;

/// The memory that this process holds, in megabytes.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

/// A fight at the first chapter's last level, with every move learnt on both sides. A window that is to
/// draw the fight is opened after the game has been quit, since quitting forgets the windows.
void EnterSturdyFight(Driver& driver, const std::vector<int>& heroes, const std::vector<int>& opponents) {
  ReachMenus(driver);
  DataManager::I().LevelCurrent = kBossLevel;
  for (const int id : heroes) {
    for (int level = 0; level < kUltraLevel; ++level) ConfigDataManager::Hero(id).AddLevel();
  }
  EnterFight(driver, GameMode::VERSUS, heroes, opponents);
  const InGameManager& battle = InGameManager::I();
  for (BaseCharacter* side : {battle.Player(), battle.NPC()}) {
    for (BaseCharInfo& member : side->baseCharInfos) member.hp = member.maxHP = kSturdyHp;
  }
}

bool IsFighting() { return InGameManager::I().isFighting; }

/// The same fight every time. Both teams have the moves that draw the most: Miasma's, Echo's and Brine's.
void Fight(Driver& driver) {
  EnterSturdyFight(driver, {16, 24, 7}, {56, 53, 62});
  driver.Run("bot on");
  driver.WaitUntil(IsFighting, 10);
}

/// The same fight from a fresh start.
void BeginFight(Driver& driver) {
  driver.Quit();
  Fight(driver);
}

/// The bot and the computer seldom use their special moves, so each side is also made to perform its
/// ultimate and its ultra in turns, as soon as it stands free and at most every `kMoveEvery` frames.
class Performances {
 public:
  void Play(Driver& driver, int frame) {
    const InGameManager& battle = InGameManager::I();
    BaseCharacter* const sides[] = {battle.Player(), battle.NPC()};
    for (size_t i = 0; i < std::size(sides); ++i) {
      BaseCharacter& side = *sides[i];
      if (frame < due_[i] || side.stateID() != StateID::IdleStateID) continue;
      side.SetKI(side.MaxKI());
      side.ChangeState(performed_[i]++ % 2 == 1 ? *side.ultraMoveState : *side.ultimateMoveState);
      due_[i] = frame + kMoveEvery;
    }
    driver.Step();
  }

 private:
  int due_[2] = {0, 0};
  int performed_[2] = {0, 0};
};

void MeasureSimulation(Driver& driver) {
  BeginFight(driver);
  const InGameManager& battle = InGameManager::I();
  Performances performances;
  int specialFrames = 0;
  const std::clock_t start = std::clock();
  for (int frame = 0; frame < kFrames; ++frame) {
    performances.Play(driver, frame);
    specialFrames += battle.Player()->isStrongSkill || battle.NPC()->isStrongSkill;
  }
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  if (battle.isEndBattle || Time::Scale() == 0) throw std::runtime_error("the fight ended early");
  fmt::print("{} frames, {} of them in a special move\n", kFrames, specialFrames);
  fmt::print("simulation:  {:.0f} times real time (at least 200)\n", kFrames * Time::kStep / seconds);
}

void MeasureFrames(Driver& driver) {
  BeginFight(driver);
  SceneRenderer renderer;
  Performances performances;
  std::vector<double> drawCalls, allocated;
  for (int frame = 0; frame < kFrames; ++frame) {
    const std::size_t before = allocations;
    performances.Play(driver, frame);
    renderer.Paint();
    allocated.push_back(static_cast<double>(allocations - before));
    drawCalls.push_back(static_cast<double>(renderer.Stats().drawCalls));
  }
  fmt::print("draw calls:  {} in the median frame, {} in the worst (at most 40)\n", Median(drawCalls),
             std::ranges::max(drawCalls));
  fmt::print("allocations: {} in the median frame (none); {} frames make none\n", Median(allocated),
             std::ranges::count(allocated, 0));
}

/// A canvas of translucent pictures that each fill the screen.
Node& MakeLayers() {
  Node& canvas = Node::Create("Layers");
  canvas.Add<Canvas>();
  for (int i = 0; i < kLayers; ++i) {
    Node& layer = Node::Create("Layer", &canvas);
    layer.SetAnchors(Vec2(0), Vec2(1));
    layer.SetOpacity(0.5f);
    layer.Add<Image>().SetSprite("scene0/view");
  }
  return canvas;
}

double MillisecondsToDraw(Window& window) {
  const auto start = Clock::now();
  window.DrawAndWait();
  return MillisecondsSince(start);
}

/// Whatever has no opacity is not drawn, yet goes on running.
void ShowLayers(const Handle<Node>& layers, bool isShown) {
  for (const auto& node : Scenes::Root().Children()) node->SetOpacity((node.get() == layers) == isShown);
}

/// Times every frame as the player waits for it, drawing included: from the start of one frame to the start
/// of the next, so that what the game does between frames, such as opening a screen, counts against the
/// frame it delays. Every frame is drawn, as the game draws them, but those that start or end under a cover
/// that has faded in are not counted.
class FrameCosts : public Object {
 public:
  FrameCosts(Driver& driver, Window& window) : driver_(driver), window_(window) {
    driver.beforeFrame.Subscribe(this, [this] { OnFrame(); });
  }
  ~FrameCosts() override { driver_.beforeFrame.Unsubscribe(this); }
  FrameCosts(const FrameCosts&) = delete;
  FrameCosts& operator=(const FrameCosts&) = delete;

  /// Forgets the time since the last frame, spent on something the game does not do.
  void Restart() {
    last_ = Clock::now();
    wasCovered_ = IsCovered();
  }

  /// The costliest frame of each thing done, in milliseconds.
  std::vector<std::pair<std::string, double>> Each() const { return {worst_.begin(), worst_.end()}; }

  /// The costliest frame of all, and what was being done in it.
  std::pair<std::string, double> Worst() const {
    const auto worst = std::ranges::max_element(worst_, {}, [](const auto& each) { return each.second; });
    if (worst == worst_.end()) return {};
    return *worst;
  }

  /// Forgets the frames counted so far once a fight's loading cover next hides the screen, so that only the
  /// fight counts, from the fading out of the cover on.
  void CountFromFightCover() { isAwaitingFight_ = true; }

  /// Named in the report beside the worst frame.
  std::string what;
  /// While set, frames are neither drawn nor timed here, as when their drawing is timed apart.
  bool isPaused = false;

 private:
  /// While a cover fades in or out, what it hides shows through.
  static bool Hides(const auto& cover) {
    return cover && cover->IsRunning() && cover->GetNode().Opacity() >= 1;
  }

  static bool IsCovered() {
    const GlobalGUI* gui = GlobalGUI::Existing();
    return gui && (Hides(gui->loadBattle) || Hides(gui->loadMainMenu) || Hides(gui->loadUIView));
  }

  void OnFrame() {
    if (isPaused) return;
    // What is under a cover is drawn, but not shown, and the figure leaves it out.
    const bool isCovered = IsCovered();
    if (const GlobalGUI* gui = GlobalGUI::Existing(); isAwaitingFight_ && gui && Hides(gui->loadBattle)) {
      isAwaitingFight_ = false;
      worst_.clear();
    }
    window_.DrawAndWait();
    const double cost = MillisecondsSince(last_);
    if (last_ != Clock::time_point() && !wasCovered_ && !isCovered) {
      double& worst = worst_[what];
      worst = std::max(worst, cost);
    }
    last_ = Clock::now();
    wasCovered_ = isCovered;
  }

  Driver& driver_;
  Window& window_;
  Clock::time_point last_;
  bool wasCovered_ = true;
  bool isAwaitingFight_ = false;
  std::map<std::string, double> worst_;
};

/// From the start of the game, as the window opens, until the title offers "tap to play". A frame costs at
/// least its frame time, since the game shows no more than that many.
void MeasureBoot(Driver& driver) {
  driver.Quit();
  const auto start = Clock::now();
  driver.Prepare();
  Window window("", Window::Kind::Offscreen);
  double milliseconds = MillisecondsSince(start), work = milliseconds;
  const auto canTapToPlay = [] {
    return std::ranges::any_of(ReachableControls(),
                               [](const ReachableControl& each) { return each.IsNamed("InitGame"); });
  };
  constexpr int kMostFrames = 60 * 30;
  int frames = 0;
  for (; !canTapToPlay(); ++frames) {
    if (frames == kMostFrames) throw std::runtime_error("the title never offered to play");
    const auto before = Clock::now();
    driver.Step();
    window.DrawAndWait();
    const double cost = MillisecondsSince(before);
    work += cost;
    milliseconds += std::max(cost, kFrameMilliseconds);
  }
  fmt::print(
      "title:       {:.2f} s from the window to \"tap to play\" (at most 1): {} frames, {:.2f} s of work\n",
      milliseconds / 1000, frames, work / 1000);
}

/// The first few, costliest first, as "name 1.23, ...".
std::string Costliest(std::vector<std::pair<std::string, double>> costs, double unit,
                      std::string_view format) {
  constexpr size_t kNamed = 5;
  std::ranges::sort(costs, std::greater{}, [](const auto& each) { return each.second; });
  std::vector<std::string> named;
  for (size_t i = 0; i < std::min(kNamed, costs.size()); ++i) {
    named.push_back(costs[i].first + ' ' + fmt::format(fmt::runtime(format), costs[i].second / unit));
  }
  return fmt::format("{}", fmt::join(named, ", "));
}

/// The screens that the game switches to straight away, the versus screen after the pre-fight dialog and
/// those of a fight. A button opens every other one behind the between-screens cover.
bool IsSwitchedToDirectly(ViewIndex view) {
  return view == ViewIndex::PrepareFightView || view == ViewIndex::PauseView || view == ViewIndex::HelpView ||
         view == ViewIndex::RewardView;
}

/// Opens a screen as the game does: behind the cover, unless it switches to it straight away; dialogs and
/// popups, some of which have a screen's number, open over what is shown. A screen's class need not bear
/// the name of its number, as the tournament's does not.
Opener AsTheGameOpens(std::string_view name, Opener open) {
  const std::optional<ViewIndex> view = ParseEnum<ViewIndex>(name);
  const bool isScreen = dynamic_cast<const View*>(CreateComponent(name).get());
  if (!isScreen || (view && IsSwitchedToDirectly(*view))) return open;
  return [open = std::move(open)](Driver& driver) {
    GlobalGUI::I().loadUIView->StartoadView([&driver, open] { open(driver); });
    WaitUncovered(driver);
  };
}

/// Opens every screen, dialog and popup that `list` knows, and draws each against four full-screen layers.
/// The frames spent opening them, as the game opens them, are timed as well.
void MeasureMenus(Driver& driver) {
  driver.Quit();
  ReachMenus(driver);
  Window window("", Window::Kind::Offscreen);
  // The menu is on the screen before anything is opened from it, as it is for a player.
  window.DrawAndWait();
  FrameCosts costs(driver, window);
  // The heaviest is the largest of many medians, so each must be steady: a median of nine is seldom moved by
  // a hiccup of the machine, where one of five often is.
  constexpr int kDraws = 9;
  std::vector<std::pair<std::string, double>> ratios;
  std::string heaviest;
  double heaviestRatio = 0, heaviestMs = 0, layersMs = 0;
  int failed = 0;
  for (const auto& [name, open] : Openers()) {
    costs.what = name;
    costs.Restart();
    try {
      Open(driver, AsTheGameOpens(name, open));
    } catch (const std::exception& error) {
      fmt::print("  {} did not open: {}\n", name, error.what());
      ++failed;
      continue;
    }
    const Handle<Node> layers = MakeLayers();
    std::vector<double> screen, reference;
    // The game runs a frame before each drawing of the screen, as it does for a player, so that what moves
    // on it is drawn moving.
    costs.isPaused = true;
    for (int i = 0; i < kDraws; ++i) {
      ShowLayers(layers, true);
      reference.push_back(MillisecondsToDraw(window));
      ShowLayers(layers, false);
      driver.Step();
      screen.push_back(MillisecondsToDraw(window));
    }
    costs.isPaused = false;
    layers->Destroy();
    const double ratio = Median(screen) / Median(reference);
    ratios.emplace_back(name, ratio);
    if (ratio > heaviestRatio) {
      heaviestRatio = ratio;
      heaviest = name;
      heaviestMs = Median(screen);
      layersMs = Median(reference);
    }
  }
  fmt::print(
      "menus:       the heaviest, {}, {:.2f} times four blended layers (at most 2.5): {:.2f} ms against "
      "{:.2f} ms\n",
      heaviest, heaviestRatio, heaviestMs, layersMs);
  fmt::print("             the five heaviest: {}\n", Costliest(ratios, 1, "{:.2f}"));
  const auto [worstWhat, worst] = costs.Worst();
  fmt::print("screens:     the worst change, to {}, {:.1f} frames outside a cover (at most 2): {:.1f} ms{}\n",
             worstWhat, worst / kFrameMilliseconds, worst,
             failed ? fmt::format("; {} did not open", failed) : "");
  fmt::print("             the five worst: {}\n", Costliest(costs.Each(), kFrameMilliseconds, "{:.1f}"));
}

/// The first fight of a run, drawn in every frame from its loading on, while each side performs its moves
/// for the first time. The frames count from the fading out of the loading cover.
void MeasureFirstMoves(Driver& driver) {
  driver.Quit();
  Window window("", Window::Kind::Offscreen);
  FrameCosts costs(driver, window);
  costs.what = "the fight";
  costs.CountFromFightCover();
  Fight(driver);
  Performances performances;
  constexpr int kMoveFrames = 60 * 20;
  for (int frame = 0; frame < kMoveFrames; ++frame) performances.Play(driver, frame);
  const double worst = costs.Worst().second;
  fmt::print("moves:       the worst frame of a first fight {:.1f} frames (at most 2): {:.1f} ms\n",
             worst / kFrameMilliseconds, worst);
}

/// One move of a team member, performed on an opponent who stands still.
struct Turn {
  bool isPlayer = true;
  int slot = 0;
  bool isUltra = false;
};

std::string NameOf(const BaseCharacter& side, bool isUltra) {
  const BaseCharInfo& member = side.currentCharInfo();
  return fmt::format("{} ({} {}) {}", side.currentPowerData().fighterName,
                     member.isHero ? "hero" : "computer", member.charId, isUltra ? "ultra" : "ultimate");
}

bool HasMove(const BaseCharacter& side, bool isUltra) {
  const CharacterInfo& sheet = side.currentPowerData();
  const StrongMoveData& data = isUltra ? static_cast<const StrongMoveData&>(sheet.ultraMoveData)
                                       : static_cast<const StrongMoveData&>(sheet.ultimateMoveData);
  return data.projectile.source || !data.projectiles.empty();
}

/// Plays the turns one at a time, each once both sides stand and the last one's effects have had time to
/// show, and tells which move the last frame was spent in.
class Recital {
 public:
  explicit Recital(std::vector<Turn> turns) : turns_(std::move(turns)) {}

  bool IsOver() const { return next_ >= turns_.size() && !performer_ && lingering_ == 0; }
  const std::string& Doing() const { return doing_; }

  void Play(Driver& driver) {
    /// What a move leaves behind as it ends counts against it.
    constexpr int kLingerFrames = 20;
    const InGameManager& battle = InGameManager::I();
    const auto stands = [](const BaseCharacter& side) { return side.stateID() == StateID::IdleStateID; };
    if (performer_ && !performer_->isStrongSkill && stands(*performer_)) {
      performer_ = {};
      lingering_ = kLingerFrames;
    }
    if (!performer_ && lingering_ > 0 && --lingering_ == 0) doing_ = "between moves";
    if (!performer_ && lingering_ == 0 && next_ < turns_.size() && stands(*battle.Player()) &&
        stands(*battle.NPC())) {
      Begin();
    }
    driver.Step();
  }

 private:
  void Begin() {
    const Turn& turn = turns_[next_++];
    const InGameManager& battle = InGameManager::I();
    BaseCharacter& side = *(turn.isPlayer ? battle.Player() : battle.NPC());
    if (side.currentChar != turn.slot) side.SwitchChar(turn.slot);
    if (!HasMove(side, turn.isUltra)) return;
    side.SetKI(side.MaxKI());
    side.ChangeState(turn.isUltra ? *side.ultraMoveState : *side.ultimateMoveState);
    performer_ = &side;
    doing_ = NameOf(side, turn.isUltra);
  }

  std::vector<Turn> turns_;
  size_t next_ = 0;
  Handle<BaseCharacter> performer_;
  int lingering_ = 0;
  std::string doing_ = "between moves";
};

/// The members of the `index`th team of three that the table's rows make, the last filled up from the start.
std::vector<int> Trio(int index, int rows) {
  std::vector<int> ids;
  for (int i = 0; i < 3; ++i) ids.push_back((index * 3 + i) % rows);
  return ids;
}

/// Every hero's two moves and every computer fighter's, each used for the first time in a fight of its own
/// team from a fresh start, with a window drawing every frame.
void MeasureEveryMove(Driver& driver) {
  ReachMenus(driver);
  const int heroes = ConfigDataManager::I().configHeroData.Count();
  const int computers = ConfigDataManager::I().configFighterNPC.Count();
  const int heroTeams = (heroes + 2) / 3;
  const int fights = std::max(heroTeams, (computers + 2) / 3);
  std::map<std::string, double> worst;
  int unfinished = 0;
  for (int fight = 0; fight < fights; ++fight) {
    driver.Quit();
    Window window("", Window::Kind::Offscreen);
    FrameCosts costs(driver, window);
    costs.what = "the fight's start";
    // The start of the game and the menus before the fight are not counted.
    costs.CountFromFightCover();
    EnterSturdyFight(driver, Trio(fight, heroes), Trio(fight, computers));
    BaseCharacter& foe = *InGameManager::I().NPC();
    foe.GetNode().Get<AIControl>()->aiParam = {.melee_range = 10000};
    foe.LockUltraSkill = false;
    driver.WaitUntil(IsFighting, 10);
    std::vector<Turn> turns;
    for (int slot = 0; slot < 3; ++slot) {
      for (const bool isUltra : {false, true}) {
        if (fight < heroTeams) turns.push_back({true, slot, isUltra});
        turns.push_back({false, slot, isUltra});
      }
    }
    Recital recital(std::move(turns));
    constexpr int kMostFrames = 60 * 120;
    // A frame's cost is told as the next begins.
    costs.what = "between moves";
    for (int frame = 0; frame < kMostFrames && !recital.IsOver(); ++frame) {
      recital.Play(driver);
      costs.what = recital.Doing();
    }
    unfinished += !recital.IsOver();
    for (const auto& [what, milliseconds] : costs.Each()) worst[what] = std::max(worst[what], milliseconds);
  }
  const auto [worstWhat, worstMs] =
      *std::ranges::max_element(worst, {}, [](const auto& each) { return each.second; });
  fmt::print("every move:  the worst first use, {}, {:.1f} frames (at most 2): {:.1f} ms{}\n", worstWhat,
             worstMs / kFrameMilliseconds, worstMs,
             unfinished ? fmt::format("; {} fights ran out of time", unfinished) : "");
  fmt::print("             the five worst: {}\n",
             Costliest({worst.begin(), worst.end()}, kFrameMilliseconds, "{:.1f}"));
}

/// Fights of a few seconds each, from the menus and back, drawn every few frames.
void MeasureMemory(Driver& driver, double emptyWindow) {
  driver.Quit();
  ReachMenus(driver);
  Window window("", Window::Kind::Offscreen);
  double settled = 0, most = 0;
  for (int fight = 0; fight < kFights; ++fight) {
    EnterFight(driver, GameMode::VERSUS, {16, 24, 7}, {56, 53, 62});
    driver.Run("bot on");
    for (int frame = 0; frame < RoundToInt(kFightSeconds / Time::kStep); ++frame) {
      driver.Step();
      if (frame % kDrawEvery == 0) window.DrawAndWait();
    }
    ReachMenus(driver);
    window.DrawAndWait();
    const double now = ResidentMegabytes();
    most = std::max(most, now);
    if (fight + 1 == kSettlingFights) settled = now;
  }
  const double last = ResidentMegabytes();
  fmt::print(
      "memory:      {:.0f} MB above an empty window at most (at most 100); {:+.1f} MB from fight {} to {} "
      "(flat)\n",
      most - emptyWindow, last - settled, kSettlingFights, kFights);
}

void MeasureDrawing(Driver& driver) {
  BeginFight(driver);
  Window window("", Window::Kind::Offscreen);
  const Handle<Node> reference = MakeLayers();
  // In turns, so that whatever else the machine is doing weighs on both alike.
  Performances performances;
  std::vector<double> fight, layers;
  for (int frame = 0; frame < kFrames; ++frame) {
    performances.Play(driver, frame);
    if (frame % kDrawEvery != 0) continue;
    ShowLayers(reference, true);
    layers.push_back(MillisecondsToDraw(window));
    ShowLayers(reference, false);
    fight.push_back(MillisecondsToDraw(window));
  }
  fmt::print("drawing:     {:.2f} times four blended layers (at most 2.5): {:.2f} ms against {:.2f} ms\n",
             Median(fight) / Median(layers), Median(fight), Median(layers));
}

/// The parts of the bench in the order they run. The first counts from an untouched game, and each first use
/// in the others is a first only when they all run.
const std::vector<std::string_view> kParts{"title",      "menus",  "moves",   "all-moves",
                                           "simulation", "frames", "drawing", "memory"};

int Measure(GameOptions options, const std::vector<std::string_view>& parts) {
  Log::SetThreshold(Log::Level::Warning);
  // The fight is set up by writing to the save, so it must never be a player's.
  options.engine.dataFolder.clear();
  const double emptyWindow = [] {
    Window window("", Window::Kind::Offscreen);
    window.DrawAndWait();
    return ResidentMegabytes();
  }();
  Driver driver(options);
  const auto runs = [&](std::string_view part) {
    return parts.empty() || std::ranges::find(parts, part) != parts.end();
  };
  // Before anything has been loaded, so that each first use is a first.
  if (runs("title")) MeasureBoot(driver);
  if (runs("menus")) MeasureMenus(driver);
  if (runs("moves")) MeasureFirstMoves(driver);
  if (runs("all-moves")) MeasureEveryMove(driver);
  if (runs("simulation")) MeasureSimulation(driver);
  if (runs("frames")) MeasureFrames(driver);
  if (runs("drawing")) MeasureDrawing(driver);
  if (runs("memory")) MeasureMemory(driver, emptyWindow);
  return driver.ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace ink

/// `bench [PART...] [OPTIONS]` runs the parts named, or all of them.
int main(int argc, char** argv) {
  std::vector<std::string_view> parts;
  int first = 1;
  for (; first < argc && argv[first][0] != '-'; ++first) {
    const std::string_view part = argv[first];
    if (std::ranges::find(ink::kParts, part) == ink::kParts.end()) {
      fmt::print(stderr, "bench: no part is named \"{}\"; the parts are {}\n", part,
                 fmt::join(ink::kParts, " "));
      return EXIT_FAILURE;
    }
    parts.push_back(part);
  }
  std::vector<char*> options{argv[0]};
  options.insert(options.end(), argv + first, argv + argc);
  return ink::RunWithOptions(static_cast<int>(options.size()), options.data(),
                             {.engine = {.seed = 1, .now = "2026-01-05T10:00:00"}},
                             [&](const ink::GameOptions& options) { return ink::Measure(options, parts); });
}
