/*
 * Lets the player browse chapters by scrolling cards, switch between Easy and Hard, and pick a
 * level on the path below. Scrolling and the difficulty buttons both end in OnShowLevelsMap, which
 * redraws everything that depends on the chapter in view. Three pieces of state are kept apart:
 * currentMapId is the chapter in view, PlayState holds the chapter and level chosen for play, and
 * shownDif_ is the difficulty drawn, which can differ for a moment from the one in GameManager.
 * WalkedIn must select a difficulty before it starts listening to the cards.
 */
#include "battle/match/GameManager.h"
#include "economy/extras/RewardStar.h"
#include "economy/extras/StarTrack.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/MessageParams.h"
#include "gui/views/ViewManager.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Device.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/SnapScroll.h"
#include "services/ads/AdsManager.h"
#include "shell/modes/Campaign.h"
#include "shell/modes/MapScrollItem.h"
#include "shell/modes/SelectLevelGroup.h"
#include "shell/modes/StageBackdrop.h"

namespace ink {
namespace {

using Campaign::kEasy;
using Campaign::kHard;

/// The campaign map: the chapters' cards, and below them the path of the chapter in view.
class SelectMapView : public View {
 public:
  void Load(TemplateReader& reader) override {
    View::Load(reader);
    reader.Bind("imgBgMap", imgBgMap);
    reader.Bind("tfGroupMap", tfGroupMap);
    reader.Bind("magnetic", magnetic);
    reader.BindAll("chapter", mapScrollItems);
    reader.Bind("imgButtonEasy", imgButtonEasy);
    reader.Bind("imgButtonHard", imgButtonHard);
    reader.Bind("objSelectEasy", objSelectEasy);
    reader.Bind("objSelectHard", objSelectHard);
    reader.Bind("lockHard", hardLock_);
    reader.Bind("header/txtTitle", txtTitle);
    reader.Bind("txtChapterName", txtChapterName);
    reader.Bind("rewardStar", rewardStar);
    reader.Bind("btnRewardStar/value", stars_);
    reader.Bind("btnRewardStar/dot", noteButtonStarReward);
    reader.Handler("OnSelectDif", &SelectMapView::OnSelectDif);
    reader.Handler("OnGotoMap", &SelectMapView::OnGotoMap);
    reader.Handler("OnRewardStar", &SelectMapView::OnRewardStar);
  }

  void Setup(const ViewParams* viewParams) override {
    View::Setup(viewParams);
    // Coming from the ladder, the cursor would otherwise be the ladder's.
    GameManager::I().gameMode = GameMode::VERSUS;
    GameManager::I().dif = kEasy;
    txtTitle->SetEnabled(!Device::IsTablet());
    rewardStar->SetActive(false);
    // Leaving ends a running WaitForScroll before it can clear the flag. Without this reset, no
    // later scroll would start the routine again.
    isScrolling = false;
    Campaign::OpenEntrances();
  }

  void WalkedIn() override {
    View::WalkedIn();
    AdsManager::I().RequestInterstitial();
    if (!AudioManager::I().isMusicPlaying()) PlayMusic(MusicIndex::MENU);
    // Runs while isListening_ is still false, so the scroll to the first chapter plays no sound
    // and starts no routine. It also sets currentMapId, which the guidance below relies on.
    OnSelectDif(GameManager::I().dif);
    isListening_ = true;
    if (Node* target = Group(currentMapId).Target()) {
      guidance->SetTarget(0, *target);
      guidance->OnShow();
    }
  }

  void WalkedOut() override {
    isListening_ = false;
    AudioManager::I().StopMusic();
  }

  void OnBack() override {
    // Back closes an open reward panel first, and only the next press leaves the screen.
    if (rewardStar->IsRunning()) return rewardStar->Close();
    PlaySound(MenuSoundIndex::BACK);
    ViewManager::SwitchBehindCover(ViewIndex::ArenaView);
  }

 private:
  void OnCreate() override {
    magnetic->onSelectionChanged.Subscribe(this, [this](int) { OnSelectItem(); });
    rewardStar->onClaimed.Subscribe(this, [this] { CheckNoteStar(); });
  }

  // The path grows with the display, as far as the room below the cards allows.
  void Update() override {
    const Vec2 fit = tfGroupMap->Parent()->Size() / tfGroupMap->Size();
    // The smaller ratio keeps the whole path inside its parent. A parent of 1200 by 600 around a
    // path of 1000 by 400 gives 1.2 and 1.5, so the scale is 1.2.
    tfGroupMap->SetScale(std::min(fit.x, fit.y));
  }

  MapScrollItem& Card(int chapter) const { return *mapScrollItems.at(static_cast<size_t>(chapter)); }

  /// A chapter's path is built when it is first looked at.
  SelectLevelGroup& Group(int chapter) {
    Handle<SelectLevelGroup>& group = selectLevelGroups.at(static_cast<size_t>(chapter));
    if (!group) {
      group = SelectLevelGroup::Create(chapter, *tfGroupMap);
      // Subscribed only when the group is built. Doing it on each visit would run OnLevelSelected
      // several times for one tap.
      group->onSelected.Subscribe(this, [this] { OnLevelSelected(); });
    }
    return *group;
  }

  void OnSelectDif(int dif) {
    if (dif == kHard && !Campaign::IsHardOpen()) {
      // The nested call cannot recurse further, because kEasy never meets this condition. It puts
      // the map back on Easy before the message appears.
      OnSelectDif(kEasy);
      return Prompts::Message(Localize("Other.NotificationSelectMode"));
    }
    // Has to be read before the next line overwrites the match's difficulty.
    const bool isSwitch = GameManager::I().dif != dif;
    GameManager::I().dif = dif;
    ShowDifficulty(dif);
    int& map = PlayState::I().MapSelected();
    // The saved chapter is kept only if the difficulty is unchanged and the chapter is in range
    // and open. The range tests must precede Card, whose at() throws on a bad index, and
    // ShowDifficulty must have updated the cards before isLocked is read.
    if (isSwitch || map < 0 || map >= GameConfig::MAX_MAP || Card(map).isLocked) {
      map = Campaign::FurthestChapter(dif);
      PlayState::I().LevelSelected() = Campaign::FurthestLevel(dif);
    }
    OnGotoMap(map);
  }

  void ShowDifficulty(int dif) {
    shownDif_ = dif;
    const bool isLockedHard = !Campaign::IsHardOpen();
    imgButtonEasy->SetSprite(dif == kEasy ? "ui/button_green" : "ui/tab_off");
    imgButtonHard->SetSprite(dif == kHard ? "ui/button_red" : isLockedHard ? "ui/button_grey" : "ui/tab_off");
    hardLock_->SetActive(isLockedHard);
    objSelectEasy->SetActive(dif == kEasy);
    objSelectHard->SetActive(dif == kHard);
    for (MapScrollItem* card : mapScrollItems) {
      if (Campaign::IsChapterOpen(card->mapId, dif)) {
        card->Show(
            FormatText("{0}/{1}", Campaign::UnlockedLevels(card->mapId, dif), GameConfig::LEVELS_PER_MAP));
      } else {
        card->ShowLock();
      }
    }
  }

  void OnGotoMap(int idMap) {
    // The path changes at once and does not wait for the cards to finish moving.
    magnetic->ScrollTo(idMap);
    OnShowLevelsMap(idMap);
  }

  void OnShowLevelsMap(int idMap) {
    // Only the view changes here. The chapter chosen for play is left to the callers, so a locked
    // chapter can be looked at without being selected.
    currentMapId = idMap;
    imgBgMap->ShowChapter(idMap);
    txtChapterName->SetKey("Other.Chapter", idMap + 1);
    for (MapScrollItem* card : mapScrollItems) card->SetSelected(card->mapId == idMap);
    for (SelectLevelGroup* group : selectLevelGroups) {
      if (group) group->Hide();
    }
    // The other groups are hidden first, as all of them share tfGroupMap and would overlap.
    Group(idMap).Show(shownDif_);
    CheckNoteStar();
  }

  void OnSelectItem() {
    if (!isListening_) return;
    PlaySound(MenuSoundIndex::CHAR_SELECTED);
    // The event can come several times in one scroll. Each one plays the sound, but isScrolling
    // lets a single routine wait for the end.
    if (magnetic->IsMoving() && !isScrolling) StartRoutine(WaitForScroll());
  }

  Routine WaitForScroll() {
    isScrolling = true;
    while (magnetic->IsMoving()) co_await NextFrame{};
    // Read only once the cards are at rest, so a scroll from chapter 0 to 3 selects and draws 3
    // without building the paths passed on the way.
    const int chapter = magnetic->CurrentIndex();
    // A level that was tapped while the cards were still settling has had the last word on the cursor.
    if (!DialogManager::IsAnyShown()) SelectMap(Card(chapter));
    if (chapter != currentMapId) OnShowLevelsMap(chapter);
    isScrolling = false;
  }

  void SelectMap(const MapScrollItem& card) {
    PlaySound(MenuSoundIndex::CHOOSE);
    // A locked card leaves the cursor as it was and offers a dialog, whose button moves both the
    // cursor and the view to the furthest open chapter.
    if (!card.isLocked) {
      PlayState::I().MapSelected() = card.mapId;
      return;
    }
    const Action scrollBack = [this] {
      PlayState::I().MapSelected() = Campaign::FurthestChapter(shownDif_);
      OnGotoMap(PlayState::I().MapSelected());
    };
    const char* key = shownDif_ == kHard ? "Other.NotificationSelectMode" : "Other.NotificationSelectMap";
    DialogManager::Show(
        DialogIndex::MessageWithOptionDialog,
        MessageWithOptionDialogParams{
            .msg = Localize(key), .OnOptionButton = scrollBack, .option = Localize("Other.OK")});
  }

  void OnLevelSelected() {
    OnTutComplete();
    // Closing the pre-fight dialog goes back to Easy, and the map follows.
    DialogManager::AddOnCloseCallback([this] {
      if (shownDif_ == kEasy || GameManager::I().dif != kEasy) return;
      // Redraws the cards and the path on Easy while staying on the chapter in view. OnSelectDif
      // would not do, since it can move the cursor to another chapter.
      ShowDifficulty(kEasy);
      OnShowLevelsMap(currentMapId);
    });
  }

  void OnTutComplete() const { AdvanceGuidance(); }

  void CheckNoteStar() const {
    // Comes first so that the count and the dot are read from the updated track.
    StarTrack::UnlockReached(currentMapId);
    stars_->SetText(FormatText("{0}/{1}", StarTrack::Stars(currentMapId), StarTrack::kMostStars));
    noteButtonStarReward->SetActive(StarTrack::IsRewardWaiting(currentMapId));
  }

  void OnRewardStar() {
    PlaySound(MenuSoundIndex::CLICK);
    rewardStar->Open(currentMapId);
  }

  // One slot for each chapter, empty until Group first needs it, which is why the hiding loop
  // tests each handle.
  std::array<Handle<SelectLevelGroup>, GameConfig::MAX_MAP> selectLevelGroups;
  std::vector<Handle<MapScrollItem>> mapScrollItems;
  Handle<SnapScroll> magnetic;
  Handle<StageBackdrop> imgBgMap;
  Handle<Node> tfGroupMap;
  Handle<Image> imgButtonEasy;
  Handle<Image> imgButtonHard;
  Handle<Node> objSelectEasy;
  Handle<Node> objSelectHard;
  Handle<Node> hardLock_;
  Handle<Text> txtTitle;
  Handle<Text> txtChapterName;
  Handle<Text> stars_;
  Handle<RewardStar> rewardStar;
  Handle<Node> noteButtonStarReward;

  int currentMapId = 0;
  int shownDif_ = kEasy;
  bool isScrolling = false;
  /// False while the screen finds its first chapter, which is no choice of the player's.
  bool isListening_ = false;
};

}  // namespace

INK_COMPONENT(SelectMapView);

}  // namespace ink
