/*
 * Shows the arena's story, tournament and 3v3 tabs and sends the player on to the chosen mode. The
 * story panel is filled once per Setup from the Easy progress, while the 3v3 panel is redrawn
 * whenever its difficulty or chapter changes. Both draw their opponents from the campaign tables
 * through the same helper. The 3v3 choice stays in the view until the player confirms it and
 * passes the level and lock checks, and then it is written to the shared game and play state.
 */
#include <algorithm>

#include "battle/match/GameManager.h"
#include "core/LaunchSwitches.h"
#include "core/config/ChapterStage.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "fight/look/FighterFigure.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/MessageParams.h"
#include "gui/views/View.h"
#include "gui/views/ViewManager.h"
#include "platform/base/Log.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "progression/heroes/HeroUIManager.h"
#include "progression/heroes/Team.h"
#include "shell/modes/ArenaParams.h"
#include "shell/modes/Campaign.h"
#include "shell/modes/EnterMode.h"

namespace ink {
namespace {

using Campaign::kEasy;
using Campaign::kHard;

// Tab numbers are positions in `toggles` and match ArenaParams::state.
constexpr int kStoryTab = 0;
constexpr int k3vs3Tab = 2;
constexpr int kTournamentLevel = 5;
constexpr int k3vs3Level = 15;
// Levels and chapters count from 0, so the boss is the last index of a chapter.
constexpr int kBossLevel = GameConfig::LEVELS_PER_MAP - 1;
constexpr int kLastChapter = GameConfig::MAX_MAP - 1;
constexpr float kChosenTabScale = 1.1f;

// Chapters before the current one count as beaten without a look at their levels. With MapCurrent
// at 2, chapters 0 and 1 are beaten, chapter 2 depends on its last level, and chapter 3 is not
// beaten.
bool IsBossBeaten(int chapter) {
  const DataManager& data = DataManager::I();
  return chapter < data.MapCurrent ||
         (chapter == data.MapCurrent && data.GetCompletedLevel(kBossLevel, GameManager::I().dif, chapter));
}

std::string ViewOf(int chapter) { return fmt::format("scene{}/view", StageOfChapter(chapter)); }

/// Dresses three figures, which stand in drawing order with the leader last, as a level's opponents.
void ShowOpponents(std::span<const Handle<FighterFigure>> figures, int chapter, int level, bool isLocked) {
  // Campaign::Opponents gives the leader first, so the figures are filled from the back: of three,
  // the leader takes index 2, the next 1 and the last 0. There must be at least as many figures as
  // opponents, or the unsigned `place` would wrap below zero.
  const ConfigDataManager& tables = ConfigDataManager::I();
  size_t place = figures.size();
  for (const int id : Campaign::Opponents(chapter, level)) {
    FighterFigure& figure = *figures[--place];
    figure.Show(FighterKind::Computer, id, tables.configFighterNPC[id].skin_name);
    figure.SetSilhouette(isLocked);
  }
}

/// The hub between the main menu and the fighting modes: the story, the tournament, and rematches with the
/// team that ends each chapter.
class ArenaView : public View {
 public:
  void Load(TemplateReader& reader) override {
    View::Load(reader);
    reader.BindAll("tab", toggles);
    reader.BindAll("panelStory/foe", storyFoes_);
    reader.Bind("panelStory/view", storyView_);
    reader.Bind("storyHero", storyHero_);
    reader.Bind("txtStoryChapter", storyChapter_);
    reader.Bind("storyProgress", storyProgress_);
    reader.Bind("txtStoryProgress", storyCount_);
    reader.BindAll("panel3vs3/foe", imgBoss);
    reader.Bind("panel3vs3/view", bossView_);
    reader.Bind("objLock", objLock);
    reader.Bind("btnPreBoss", btnPreBoss);
    reader.Bind("btnNextBoss", btnNextBoss);
    reader.Bind("btnPreDif", btnPreDif);
    reader.Bind("btnNextDif", btnNextDif);
    reader.Bind("txtDif3vs3", txtDif3vs3);
    reader.Bind("txtTitle3vs3", txtTitle3vs3);
    reader.Handler("OnToggle", &ArenaView::OnToggle);
    reader.Handler("OnNextStory", OnNextStory);
    reader.Handler("OnNextTournament", OnNextTournament);
    reader.Handler("OnNext3vs3", &ArenaView::OnNext3vs3);
    reader.Handler("OnSelectDif", &ArenaView::OnSelectDif);
    reader.Handler("OnChangeBoss3vs3", &ArenaView::OnChangeBoss3vs3);
  }

  // Without parameters, or with those of another type, the cast gives null and the story tab
  // opens.
  void Setup(const ViewParams* viewParams) override {
    View::Setup(viewParams);
    const auto* params = dynamic_cast<const ArenaParams*>(viewParams);
    OnToggle(params ? params->state : kStoryTab);
    ShowStory();
  }

  // Progress may have changed since the last visit, so the 3v3 panel is worked out again here,
  // starting from the game's current difficulty.
  void WalkedIn() override {
    View::WalkedIn();
    if (!AudioManager::I().isMusicPlaying()) PlayMusic(MusicIndex::MENU);
    OnSelectDif(GameManager::I().dif);
  }

  void OnBack() override {
    PlaySound(MenuSoundIndex::BACK);
    ViewManager::SwitchBehindCover(ViewIndex::MenuView);
  }

 private:
  // Each tab shows its own panel while it is on.
  void OnToggle(int id) {
    // A number outside the list falls back to the story tab, which keeps the index valid as long
    // as the template has at least one tab.
    const Handle<Toggle> chosen = toggles[id >= 0 && id < std::ssize(toggles) ? id : kStoryTab];
    chosen->SetOn(true);
    // The scale follows each toggle's own state and not `id`, so this must come after SetOn.
    for (Toggle* tab : toggles) tab->GetNode().SetScale(tab->IsOn() ? kChosenTabScale : 1);
    // Opening the 3v3 tab drops an earlier choice of chapter and difficulty there.
    if (id == k3vs3Tab) OnSelectDif(GameManager::I().dif);
  }

  void ShowStory() const {
    const DataManager& data = DataManager::I();
    const int chapter = Campaign::FurthestChapter(kEasy);
    const int level = Campaign::FurthestLevel(kEasy);
    // `level` counts from 0, so it equals the number of levels before it. At level 4 the bar shows
    // 4, and 5 once that level is completed too. Without the extra one, a finished chapter would
    // never show a full bar.
    const int won = level + (data.GetCompletedLevel(level, kEasy, chapter) ? 1 : 0);
    storyView_->SetSprite(ViewOf(chapter));
    storyChapter_->SetKey("Other.Chapter", chapter + 1);
    storyProgress_->SetProgress(won, GameConfig::LEVELS_PER_MAP);
    storyCount_->SetText(fmt::format("{}/{}", won, GameConfig::LEVELS_PER_MAP));
    storyHero_->OnShow(Team::Leader());
    ShowOpponents(storyFoes_, chapter, level, false);
  }

  static void OnNextStory() {
    PlaySound(MenuSoundIndex::CLICK);
    GameManager::I().gameMode = GameMode::VERSUS;
    ViewManager::SwitchBehindCover(ViewIndex::SelectMapView);
  }

  static void OnNextTournament() {
    PlaySound(MenuSoundIndex::CLICK);
    // A test launch asks for level 0, which a player with no progress also meets.
    EnterTournament(LaunchSwitches::Current().isTest ? 0 : kTournamentLevel);
  }

  // Selects a difficulty and the chapter to start from, then redraws the panel through OnShowBoss.
  void OnSelectDif(int dif) {
    dif3vs3 = dif;
    // On Easy the loop looks one chapter ahead before each step, so it stops on the furthest one
    // in an unbroken row of beaten bosses: with chapters 0 to 2 beaten it ends on 2. With no later
    // boss beaten it stays on 0. Hard starts from chapter 0.
    currenMap3vs3 = 0;
    while (dif == kEasy && currenMap3vs3 < kLastChapter && IsBossBeaten(currenMap3vs3 + 1)) ++currenMap3vs3;
    txtDif3vs3->SetKey(dif == kEasy ? "Other.Easy" : "Other.Hard");
    btnPreDif->SetInteractable(dif != kEasy);
    btnNextDif->SetInteractable(dif != kHard);
    OnShowBoss();
  }

  void OnChangeBoss3vs3(bool isNext) {
    // Clamping makes a step past either end leave the chapter as it is, which matches the arrows
    // that OnShowBoss disables there.
    currenMap3vs3 = std::clamp(currenMap3vs3 + (isNext ? 1 : -1), 0, kLastChapter);
    OnShowBoss();
  }

  bool unlockCurrent3vs3() const { return dif3vs3 == kEasy && IsBossBeaten(currenMap3vs3); }

  // Redraws everything that depends on the chapter or the difficulty, so whoever changes
  // `currenMap3vs3` or `dif3vs3` must call it afterwards. A locked team is still shown, but as
  // silhouettes under the lock.
  void OnShowBoss() const {
    const bool isLocked = !unlockCurrent3vs3();
    ShowOpponents(imgBoss, currenMap3vs3, kBossLevel, isLocked);
    bossView_->SetSprite(ViewOf(currenMap3vs3));
    txtTitle3vs3->SetKey("Other.Chapter", currenMap3vs3 + 1);
    objLock->SetActive(isLocked);
    btnPreBoss->SetInteractable(currenMap3vs3 > 0);
    btnNextBoss->SetInteractable(currenMap3vs3 < kLastChapter);
  }

  // Both checks return before anything is written, so a refused tap leaves the game's mode,
  // difficulty and selection alone. The total level is tested first, and its message wins when
  // both checks would fail.
  void OnNext3vs3() {
    PlaySound(MenuSoundIndex::CLICK);
    GameManager& game = GameManager::I();
    if (game.GetTotalLevel() < k3vs3Level) return Prompts::LockedFeature(k3vs3Level, 1, "3v3");
    if (!unlockCurrent3vs3()) return ExplainLock();

    game.gameMode = GameMode::VERSUS;
    game.dif = dif3vs3;
    PlayState::I().MapSelected() = currenMap3vs3;
    PlayState::I().LevelSelected() = kBossLevel;
    // SetNPCThisLevel is given no arguments, so the mode, difficulty, chapter and level are set
    // before it is called.
    game.SetNPCThisLevel();
    DialogManager::Show(DialogIndex::BoosterDialog);
  }

  void ExplainLock() const {
    const bool isHard = dif3vs3 == kHard;
    isHard ? Log::Info("------------>> thắng chế độ dễ để mở khóa")
           : Log::Info("------------>> chơi hết campain map {} để mở khóa", currenMap3vs3);
    // The message counts chapters from 1, so chapter 0 is named as 1, in line with the panel's
    // title.
    DialogManager::Show(
        DialogIndex::MessageWithOptionDialog,
        MessageWithOptionDialogParams{.msg = isHard ? Localize("Arena.WinEasyFirst")
                                                    : Localize("Arena.BeatBossFirst", currenMap3vs3 + 1),
                                      .option = Localize("Other.OK")});
  }

  std::vector<Handle<Toggle>> toggles;

  Handle<Image> storyView_;
  Handle<HeroUIManager> storyHero_;
  std::vector<Handle<FighterFigure>> storyFoes_;
  Handle<Text> storyChapter_;
  Handle<Slider> storyProgress_;
  Handle<Text> storyCount_;

  Handle<Image> bossView_;
  std::vector<Handle<FighterFigure>> imgBoss;
  Handle<Node> objLock;
  Handle<Button> btnPreBoss;
  Handle<Button> btnNextBoss;
  Handle<Button> btnPreDif;
  Handle<Button> btnNextDif;
  Handle<Text> txtDif3vs3;
  Handle<Text> txtTitle3vs3;
  // The choice on the 3v3 panel, apart from GameManager's own difficulty until OnNext3vs3 copies
  // it there.
  int dif3vs3 = kEasy;
  int currenMap3vs3 = 0;
};

}  // namespace

INK_COMPONENT(ArenaView);

}  // namespace ink
