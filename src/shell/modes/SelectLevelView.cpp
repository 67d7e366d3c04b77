/*
 * Shows a single chapter as a path of levels with a row of level items beside it. Setup takes the
 * chapter from PlayState, rebuilds the path and fills the row, and WalkedIn then starts the music
 * and writes the title. The two ways to pick a level differ: a path node opens the booster dialog
 * through SelectLevelGroup, while a row item goes through OnLevelSelected to the story screen. A
 * stored preference can hide the shop or keep the player from leaving during the guided stretch.
 */
#include "battle/match/GameManager.h"
#include "core/save/DataManager.h"
#include "gui/Sounds.h"
#include "gui/views/ViewManager.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "services/ads/AdsManager.h"
#include "shell/modes/Campaign.h"
#include "shell/modes/LevelItem.h"
#include "shell/modes/SelectLevelGroup.h"
#include "shell/modes/StageBackdrop.h"

namespace ink {
namespace {

constexpr char kGuidedStretchKey[] = "tutorial_campaign";
// With 1 the top bar and the shop are hidden. With 2 they stay visible, but OnBack and OnShopHero
// return at once. Other values change nothing on this screen.
constexpr int kHidesTheShop = 1;
constexpr int kHoldsThePlayer = 2;

/// One chapter by itself: its path, and a row of its levels that leads to the story screen.
class SelectLevelView : public View {
 public:
  void Load(TemplateReader& reader) override {
    View::Load(reader);
    reader.Bind("imgBgMap", backdrop_);
    reader.Bind("path", path_);
    reader.Bind("header/txtTitle", txtNameView);
    reader.Bind("topui", topui);
    reader.Bind("objShop", objShop);
    reader.Bind("starCollect/value", txtStarCollect);
    reader.Bind("btnPlay", play_);
    reader.BindAll("levelItem", items_);
    reader.Handler("OnLevelSelected", &SelectLevelView::OnLevelSelected);
    reader.Handler("OnShopHero", &SelectLevelView::OnShopHero);
  }

  void Setup(const ViewParams* viewParams) override {
    View::Setup(viewParams);
    int& chapter = PlayState::I().MapSelected();
    // chapter is a reference, so the clamp also corrects the shared cursor: -1 becomes 0, and the
    // title and the row then read the same chapter.
    chapter = std::max(chapter, 0);
    Campaign::OpenEntrances();
    backdrop_->ShowChapter(chapter);
    DropLayout();
    // Each chapter has a layout of its own, whose levels are the ones that its nodes open.
    currenLevelGroup = SelectLevelGroup::Create(chapter, *path_);
    currenLevelGroup->Show(GameManager::I().dif);
    ShowLevels(chapter);
    txtStarCollect->SetText(FormatText("{0}/15", DataManager::I().StarReward.Get()));
  }

  void WalkedIn() override {
    View::WalkedIn();
    AdsManager::I().RequestInterstitial();
    PlayMusic(MusicIndex::WORLDMAP);
    const char* difficulty = GameManager::I().dif != Campaign::kEasy ? "Other.Hard" : "Other.Easy";
    txtNameView->SetText(
        ToUpper(Localize("Other.Chapter", PlayState::I().MapSelected() + 1) + " - " + Localize(difficulty)));
    guidance->OnShow();
  }

  void WalkedOut() override { AudioManager::I().StopMusic(); }

  void OnBack() override {
    if (Prefs::GetInt(kGuidedStretchKey) == kHoldsThePlayer) return;
    PlaySound(MenuSoundIndex::BACK);
    ViewManager::SwitchBehindCover(ViewIndex::SelectMapView);
  }

 private:
  void OnDisable() override { DropLayout(); }

  void Update() override {
    // Polled each frame, so a change of the preference takes effect while the screen is open.
    const bool isShown = Prefs::GetInt(kGuidedStretchKey) != kHidesTheShop;
    topui->SetActive(isShown);
    objShop->SetActive(isShown);
  }

  void DropLayout() {
    // The handle is cleared before the node is destroyed, so Setup and OnDisable can both call
    // this and a call without a layout does nothing.
    if (SelectLevelGroup* group = std::exchange(currenLevelGroup, nullptr)) group->GetNode().Destroy();
  }

  void ShowLevels(int chapter) {
    // A chapter without a next level falls back to level 0. With next at 3, play_ carries "3" and
    // the fourth item is highlighted.
    const int next = Campaign::NextLevel(chapter).value_or(0);
    play_->arg = std::to_string(next);
    for (int level = 0; LevelItem * item : items_) {
      const bool isUnlocked = DataManager::I().OnGetUnlockLevel(level, GameManager::I().dif, chapter) == 1;
      item->OnShow(level, isUnlocked, [this](int chosen) { OnLevelSelected(chosen); });
      // level moves on only here, in the last use of the pass, so the lock, the item and the
      // highlight all refer to the same level.
      item->OnSelected(level++ == next);
    }
  }

  void OnLevelSelected(int Level) {
    AdvanceGuidance();
    // The level has to be in the cursor before SetNPCThisLevel sets the opponents for it.
    PlayState::I().LevelSelected() = Level;
    // The story screen shows, and the fight takes, whichever opponents the match holds.
    GameManager::I().SetNPCThisLevel();
    PlaySound(MenuSoundIndex::CHOOSE);
    ViewManager::SwitchBehindCover(ViewIndex::StoryModeView);
  }

  void OnShopHero() {
    if (Prefs::GetInt(kGuidedStretchKey) == kHoldsThePlayer) return;
    PlayMusic(MusicIndex::MENU);
    PlaySound(MenuSoundIndex::CLICK);
    ViewManager::SwitchBehindCover(ViewIndex::ShopView,
                                   std::make_shared<ShopViewParams>(GameManager::I().player.Get()));
  }

  Handle<StageBackdrop> backdrop_;
  Handle<Node> path_;
  Handle<SelectLevelGroup> currenLevelGroup;
  Handle<Text> txtNameView;
  Handle<Text> txtStarCollect;
  Handle<Node> topui;
  Handle<Node> objShop;
  Handle<Button> play_;
  std::vector<Handle<LevelItem>> items_;
};

}  // namespace

INK_COMPONENT(SelectLevelView);

}  // namespace ink
