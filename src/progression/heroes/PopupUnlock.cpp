/*
 * Presents one hero with a reveal timed by an effect. Setup stores a valid id and the occasion;
 * OnShown then unlocks the hero if it is new, shows it as a silhouette and starts the effect. At
 * the effect's peak OnEventFxUpgrade lifts the silhouette and brings in the figures. Closing is
 * blocked for a moment, after which the player can leave or go on to the rank-up dialog.
 */
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "fight/look/FighterFigure.h"
#include "gui/Sounds.h"
#include "gui/dialogs/BaseDialog.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/views/ViewManager.h"
#include "platform/base/Log.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "progression/heroes/HeroDialogParams.h"
#include "progression/heroes/HeroFx.h"
#include "progression/heroes/HeroSummary.h"
#include "progression/heroes/HeroUIManager.h"
#include "progression/heroes/Team.h"

namespace ink {
namespace {

constexpr float kSecondsBeforeClosing = 1;

// Brings any id into the table and logs the ones it had to move. With 30 heroes, -1 becomes 0 and
// 30 becomes 29. The table must hold at least one hero, as std::clamp needs a lower bound that
// isn't above the upper one.
int KnownHero(int id) {
  const int count = ConfigDataManager::I().configHeroData.Count();
  if (id < 0) Log::Warning("ID không được nhỏ hơn 0, đã reset về 0");
  if (id >= count)
    Log::Warning("ID {0} vượt quá giới hạn danh sách (Count: {1}), đã reset về giới hạn cuối.", id, count);
  return std::clamp(id, 0, count - 1);
}

/// Celebrates a hero's new rank, or a new hero, whom it also unlocks and puts into the first team slot.
class PopupUnlock : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.BindOwn(anim_showinfo);
    reader.Bind("heroUI", heroUI);
    reader.Bind("skeletonFx", skeletonFx);
    reader.Bind("summary", summary_);
    reader.Bind("txtHeadline", txtHeadline);
    reader.Bind("btnBack", btnBack);
    reader.Bind("btnUprank", btnUprank);
    reader.Handler("OnBack", &PopupUnlock::OnBack);
    reader.Handler("ShowRankup", &PopupUnlock::ShowRankup);
  }

  void Setup(const DialogParams& params) override {
    const auto* given = params.As<PopupUnlockParams>();
    if (!given) return SetActive(false);
    ID = KnownHero(given->ID);
    isRankup = given->isRankup;
  }

  void OnShown() override {
    PlaySound(MenuSoundIndex::UNLOCK);
    // Comes before the rest, so that the summary, the team's power and the view behind already
    // find the hero unlocked.
    if (!isRankup) OnShowUnlock();
    heroUI->OnShow(ID);
    heroUI->Figure().SetSilhouette(true);
    anim_showinfo->Play("Gather");
    skeletonFx->PlayRankUp();
    ShowInfor();
    // Ends a wait left from an earlier showing, which would enable the back button too soon for
    // this one.
    StopAllRoutines();
    StartRoutine(AllowClosing());
    Team::AnnouncePower();
    // The screen behind may show the team that the new hero has just joined.
    ViewManager::RefreshView();
  }

 private:
  void OnCreate() override {
    skeletonFx->onPeak.Subscribe(this, [this] { OnEventFxUpgrade(); });
  }

  const HeroDataRecord& Hero() const { return ConfigDataManager::Hero(ID); }

  void OnShowUnlock() const {
    // The unlock precedes the save, so that the save includes it.
    Hero().setUnlocked();
    DataManager::I().SaveGameData();
    GameManager::I().player = ID;
  }

  void ShowInfor() const {
    txtHeadline->SetKey(isRankup ? "Hero.RankedUp" : "Hero.NewHero");
    // Offers the next rank-up only when the hero is ready for it; ShowRankup tests the same
    // condition again before it opens the dialog.
    btnUprank->SetActive(Hero().isShowRankup());
    summary_->Show(Hero(), Hero().getMaxLevel_RankCurrent());
  }

  void OnEventFxUpgrade() const {
    heroUI->Figure().SetSilhouette(false);
    heroUI->Celebrate();
    anim_showinfo->Play("ShowInfo");
  }

  Routine AllowClosing() {
    btnBack->SetInteractable(false);
    // Unscaled time keeps this wait running even if the game's clock is slowed or stopped.
    co_await UnscaledSeconds(kSecondsBeforeClosing);
    btnBack->SetInteractable(true);
  }

  void OnBack() {
    PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide(this);
  }

  void ShowRankup() {
    // Hides this dialog first, so the rank-up dialog opens in its place and not on top of it.
    OnBack();
    if (Hero().isShowRankup()) DialogManager::Show(DialogIndex::PopupRankup, PopupRankupParams{ID});
  }

  Handle<Animator> anim_showinfo;
  Handle<HeroUIManager> heroUI;
  Handle<HeroFx> skeletonFx;
  Handle<HeroSummary> summary_;
  Handle<Text> txtHeadline;
  Handle<Button> btnBack;
  Handle<Node> btnUprank;
  int ID = 0;
  bool isRankup = false;
};

}  // namespace

INK_COMPONENT(PopupUnlock);

}  // namespace ink
