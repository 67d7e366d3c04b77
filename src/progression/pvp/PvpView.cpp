/*
 * Leads the player from the ladder table into a fight. `Setup` loads the player's record and shows
 * only the lobby, `WalkedIn` draws it, and `Refresh` redraws the table and the player's card. The
 * fight button has two gates, ads at hand and enough lives; past them the lives are paid, and
 * `OnPlayGame` writes the mode, level and map into shared state before the search popup opens. The
 * search popup's callback then opens the hero pick, so all of that is settled before a hero is
 * chosen.
 */
#include <algorithm>

#include "battle/match/GameManager.h"
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/MessageParams.h"
#include "gui/views/View.h"
#include "gui/views/ViewManager.h"
#include "platform/base/Random.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/RecyclingList.h"
#include "progression/heroes/HeroUIManager.h"
#include "progression/ladder/FLeaderBoardManager.h"
#include "progression/pvp/FLBItem.h"
#include "progression/pvp/PopupPvpChoseHero.h"
#include "progression/pvp/PopupPvpEditProfile.h"
#include "progression/pvp/PopupPvpFind.h"
#include "progression/pvp/PvpRules.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

/// The ladder's lobby: the table, the player's own card, and the way through the search and the hero pick
/// into a fight.
class PvpView : public View {
 public:
  void Load(TemplateReader& reader) override {
    View::Load(reader);
    reader.Bind("list", list_);
    reader.Bind("hero", hero_);
    reader.Bind("pvpPlayerInfo", pvpPlayerInfo);
    reader.Bind("popupPvpFind", popupPvpFind);
    reader.Bind("popupPvpChoseHero", popupPvpChoseHero);
    reader.Bind("popupPvpEditProfile", popupPvpEditProfile);
    reader.Bind("lobby", lobby_);
    reader.Bind("power/value", txtPower);
    // The template sets the price once. The same number is shown on the button here and charged in
    // `OnFight`, so the two cannot differ.
    reader.Require("LifeSpend", LifeSpend);
    Handle<Text> cost;
    reader.Bind("cost/value", cost);
    cost->SetNumber(LifeSpend);
    reader.Handler("OnFight", &PvpView::OnFight);
    reader.Handler("OnEditProfile", [this] { popupPvpEditProfile->Show([this] { Refresh(); }); });
  }

  void Setup(const ViewParams* viewParams) override {
    View::Setup(viewParams);
    FLeaderBoardManager::I().LoadPlayerInfo();
    FLeaderBoardManager::I().OnRefresh();
    // `OnPlayGame` hides the lobby and nothing else in this view shows it again, so each visit has
    // to reset what is visible.
    lobby_->SetActive(true);
    popupPvpFind->SetActive(false);
    popupPvpChoseHero->SetActive(false);
    popupPvpEditProfile->SetActive(false);
  }

  void WalkedIn() override {
    View::WalkedIn();
    Refresh();
    // Music that is already playing goes on instead of starting over.
    if (!AudioManager::I().isMusicPlaying()) PlayMusic(MusicIndex::MENU);
    hero_->OnShow(FLeaderBoardManager::I().pvpPlayerInfo.heroId);
    txtPower->SetNumber(GameManager::I().GetTotalPowerSaved());
  }

  void Refresh() override {
    rows_ = FLeaderBoardManager::I().GetLeaderBoardWithPlayer();
    // The callback reads `rows_` whenever the list asks for a row, which is why the rows are a
    // member and not a local. Places count from one: index 0 is shown as place 1.
    list_->SetRows(static_cast<int>(rows_.size()), [this](Node& row, int index) {
      row.Get<FLBItem>()->Show(rows_.at(static_cast<size_t>(index)), index + 1);
    });
    pvpPlayerInfo->Show(FLeaderBoardManager::I().pvpPlayerInfo);
  }

  // An open dialog takes the key first, then the profile editor, then the lobby. The answer is
  // true in every case, so the key goes no further even when it does nothing.
  bool OnBackKey() override {
    if (DialogManager::HandleBackKey()) return true;
    if (popupPvpEditProfile->IsRunning()) {
      popupPvpEditProfile->OnBack();
    } else if (lobby_->IsActive()) {
      // Once the lives are paid there is no way back, as there is no back button.
      OnBack();
    }
    return true;
  }

  void OnBack() override {
    PlaySound(MenuSoundIndex::BACK);
    ViewManager::SwitchBehindCover(ViewIndex::MenuView);
  }

 private:
  void OnFight() {
    PlaySound(MenuSoundIndex::CLICK);
    if (!AdsManager::I().HasAds()) {
      return DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                                 MessageWithOptionDialogParams{.msg = Localize("Pvp.Offline"),
                                                               .option = Localize("Other.OK"),
                                                               .defaultOption = Localize("Common.Close")});
    }
    // The ads gate comes before this one, so a player turned away there has paid nothing. With a
    // price of 5, four lives open the life popup and five are enough.
    LifeSystemTask& lives = CurrentUser::main().lifeSystem;
    if (lives.LifeCurrent() < LifeSpend) return DialogManager::Show(DialogIndex::PopupLife);
    lives.AddLife(-LifeSpend);
    OnPlayGame();
  }

  void OnPlayGame() {
    GameManager::I().gameMode = GameMode::PVP;
    FLeaderBoardManager::I().GetPvpNPC();
    PlayState::I().LevelSelected() = PvpRules::LevelOfRoll(Random::Range(0, PvpRules::kLevelRolls));
    // A saved map below zero counts as the first one: -1 becomes 0, while 3 stays 3.
    PlayState::I().MapSelected() = std::max(DataManager::I().MapCurrent.Get(), 0);
    popupPvpFind->Show([this] { OnChoseHero(); });
    // Besides clearing the screen, this shuts the way back, as `OnBackKey` leaves the view only
    // while the lobby is active.
    lobby_->SetActive(false);
  }

  void OnChoseHero() const { popupPvpChoseHero->Show(); }

  Handle<RecyclingList> list_;
  Handle<HeroUIManager> hero_;
  Handle<PVPPlayerInfo> pvpPlayerInfo;
  Handle<PopupPvpFind> popupPvpFind;
  Handle<PopupPvpChoseHero> popupPvpChoseHero;
  Handle<PopupPvpEditProfile> popupPvpEditProfile;
  /// All that the search and the pick replace, the back button and the top bar included.
  Handle<Node> lobby_;
  Handle<Text> txtPower;
  int LifeSpend = 0;
  std::vector<PlayerInfo> rows_;
};

}  // namespace

INK_COMPONENT(PvpView);

}  // namespace ink
