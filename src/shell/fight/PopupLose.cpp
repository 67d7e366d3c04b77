/*
 * Opens on a campaign loss and sets out what the player can do next. Show fills the notes and the
 * guidance, logs the result, counts the loss towards a sale offer and finally runs the piggy bank.
 * The buttons lead to a replay, by way of the booster dialog, or to places and dialogs where the
 * player can grow stronger. The back key goes through Update, which gives tutorials and open
 * dialogs the first claim on it.
 */
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "fight/look/FighterFigure.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Image.h"
#include "progression/heroes/HeroUIManager.h"
#include "progression/heroes/Team.h"
#include "shell/fight/BoosterDialogParams.h"
#include "shell/fight/PiggyPanel.h"
#include "shell/fight/ResultPopup.h"
#include "shell/menu/MenuRules.h"

namespace ink {
namespace {

constexpr char kGuidanceKey[] = "PopupLose";
/// An offer may come with the second loss since the last, and does with the third.
constexpr int kLossesToOffer = 3;

// Needs the fragments and the brell together; having exactly the price of each is enough.
bool CanUpgradeLeader() {
  const int hero = Team::Leader();
  const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
  const DataManager& data = DataManager::I();
  return ConfigDataManager::Hero(hero).isShowUpgrade() &&
         data.GetFragment(hero) >= prices.GetFragmentUpgrade(hero) &&
         data.brell() >= prices.GetCostUpgrade(hero);
}

bool AreTalentsOpen() { return DataManager::I().TotalLevel() >= MenuRules::kTalentLevel; }

/// The campaign's defeat popup. It grants nothing: it offers another try, and the ways to grow stronger.
class PopupLose : public ResultPopup {
 public:
  void Show() override {
    Open("PopupLose", MenuSoundIndex::POPUP_LOSE);
    hero_->Figure().State().SetAnimation(0, "Cast_Meditate", false);
    // The talents entry shows only while the remove-ads one is off, so the two are never up
    // together.
    objTalents->SetActive(!objRemoveAds->ActiveSelf());
    imgTalent->greyed = !AreTalentsOpen();
    noteSpin->SetActive(!CurrentUser::main().freeSpinVideoSchedule.IsCounDown());
    RefreshUpgradeNote();
    // Scheduled only while the stored mark is 0 and the upgrade can be paid for, and ahead of
    // OnShow, so the guidance is in place when the popup starts it.
    if (CanUpgradeLeader() && Prefs::GetInt(kGuidanceKey) == 0) TutorialView1::Schedule(kGuidanceKey);
    guidance_->OnShow();
    LogResult("lose");
    // After the guidance has started, because an offer is held back while a tutorial runs.
    CountTowardsOffer();
    // Scores first, as GetPiggyBank loads the bank that this saves.
    piggy_->ScorePiggy();
    piggy_->GetPiggyBank();
  }

  void Load(TemplateReader& reader) override {
    ResultPopup::Load(reader);
    reader.Bind("btnSpine/dot", noteSpin);
    reader.Bind("objTalents", objTalents);
    reader.Bind("objTalents/icon", imgTalent);
    reader.Handler("OnReplay", OnReplay);
    reader.Handler("OnTalents", OnTalents);
    reader.Handler("OnSpine", [this] { LeaveTo(ViewIndex::CasinoView); });
    reader.Handler("OnConvert", [] { DialogManager::Show(DialogIndex::PopupConvert); });
    reader.Handler("OnComboPack", [] { DialogManager::Show(DialogIndex::PackCombo); });
    reader.Handler("OnRemoveAds", Prompts::RemoveAdsOffer);
  }

 private:
  void Update() override {
    // While the screen is covered the key is not consumed at all, since the first test ends the
    // condition.
    if (GlobalGUI::I().IsCovered() || !Input::ConsumeBack()) return;
    if (guidance_->OnNextTutorial() || DialogManager::HandleBackKey()) return;
    PlaySound(MenuSoundIndex::CLICK);
    OnHome();
  }

  void CountTowardsOffer() {
    lossesSinceOffer_ += 1;
    // The draw is 1 or 2, the upper bound being left out. The first loss never passes, the second
    // passes on a 1, and the third passes whatever is drawn.
    if (Random::Range(1, kLossesToOffer) >= lossesSinceOffer_) return;
    // The count is kept here, not reset, so an offer held back by a tutorial comes with the next
    // loss that has none.
    if (PlayState::I().isTutorial || guidance_->isTutorialRunning()) return;
    lossesSinceOffer_ = 0;
    Prompts::SaleOffer();
    Prompts::InfinityOffer();
  }

  static void OnReplay() {
    // After a loss the cursor still names the level just fought, so it serves as the one to play
    // again.
    ShowBoosters({.eType = BoosterDialogParams::EType::REPLAY,
                  .PrevLevel = PlayState::I().LevelSelected(),
                  .PrevMap = PlayState::I().MapSelected()});
  }

  static void OnTalents() {
    // The greyed icon can still be tapped: it then answers with the level that opens the talents.
    if (AreTalentsOpen()) return DialogManager::Show(DialogIndex::popupTalent);
    Prompts::Message(Localize("Other.WarningFeature", MenuRules::kTalentLevel, 1, Localize("Other.Talents")));
  }

  Handle<Node> noteSpin;
  Handle<Node> objTalents;
  Handle<Image> imgTalent;
  StoredInt lossesSinceOffer_{"popuplose.counter"};
};

}  // namespace

INK_COMPONENT(PopupLose);

}  // namespace ink
