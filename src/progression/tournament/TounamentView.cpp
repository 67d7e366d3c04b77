/*
 * Draws the saved bracket and steers the player between playing, the end of a run and a new one.
 * `Setup` draws the slots, and `WalkedIn` then checks whether the run is over. If it is, the saved
 * bracket is replaced at once while the nodes still show the old one, and the restart button later
 * draws the new one. Playing passes the rival's ids to the game manager and opens the booster
 * dialog. `TournamentChecking` reads portraits back from the nodes, so drawing must come first.
 */
#include <algorithm>
#include <array>
#include <ranges>

#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "core/save/TournamentRounds.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/views/View.h"
#include "gui/views/ViewManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Device.h"
#include "platform/text/Text.h"
#include "platform/text/TextFormat.h"
#include "progression/heroes/HeroUIManager.h"
#include "progression/heroes/Team.h"
#include "progression/tournament/ChampionPrize.h"
#include "progression/tournament/TounamentNode.h"
#include "services/ads/AdsManager.h"
#include "shell/widgets/Portraits.h"

namespace ink {
namespace {

/// The tournament: the bracket of sixteen, and the way into the player's next match. A finished bracket is
/// replaced in the saved data as soon as it has been seen, and stays drawn until the player asks for the
/// next.
class TounamentView : public View {
 public:
  void Load(TemplateReader& reader) override {
    View::Load(reader);
    // The index picks the template's name, so the first array entry takes its slots from "round0".
    for (int round = 0; auto& nodes : tounaments) reader.BindAll(FormatText("round{0}", round++), nodes);
    reader.Bind("iconWiner", iconWiner);
    reader.Bind("btnPlay", btnPlay);
    reader.Bind("btnRestart", btnRestart);
    reader.Bind("objBlock", objBlock);
    reader.Bind("txtRound", txtRound);
    reader.Bind("objWin", objWin);
    reader.Bind("objWin/hero", champion_);
    reader.Bind("objPopupHelp", objPopupHelp);
    reader.Bind("header/txtTitle", txtTitle);
    reader.Bind("cup", cup_);
    reader.Bind("btnPlay/video", videoMark_);
    reader.Handler("OnPlay", &TounamentView::OnPlay);
    reader.Handler("OnRestart", &TounamentView::OnRestart);
    reader.Handler("OnShopHero", OnShopHero);
    reader.Handler("OnHelp", [this] { ShowHelp(true); });
    reader.Handler("OnCloseHelp", [this] { ShowHelp(false); });
  }

  void Setup(const ViewParams* viewParams) override {
    View::Setup(viewParams);
    objWin->SetActive(false);
    objPopupHelp->SetActive(false);
    txtTitle->SetEnabled(!Device::IsTablet());
    DataManager::I().SaveTournamentData();
    LoadTournamentSprite();
    _tournamentTicket = DataManager::I().TournamentTicket;
    // Without a ticket the play button carries the video mark, matching the choice made in
    // `OnPlay`.
    videoMark_->SetActive(_tournamentTicket <= 0);
  }

  void WalkedIn() override {
    View::WalkedIn();
    PlayMusic(MusicIndex::TOURNAMENT);
    // The help opens by itself on the first visit only; the stored number remembers that.
    if (hasVisited_ == 0) {
      hasVisited_ = 1;
      objPopupHelp->SetActive(true);
    }
    TournamentChecking();
  }

  void WalkedOut() override { AudioManager::I().StopMusic(); }

  bool OnBackKey() override {
    // The layers close from the top: an open dialog first, then the prize, then the help, and only
    // then the view.
    if (DialogManager::HandleBackKey()) return true;
    if (objWin->IsRunning()) {
      // Backing out of the prize takes the plain gems rather than leaving them unpaid.
      objWin->OnNoThank();
    } else if (objPopupHelp->IsActive()) {
      objPopupHelp->SetActive(false);
    } else {
      OnBack();
    }
    return true;
  }

  void OnBack() override {
    PlaySound(MenuSoundIndex::BACK);
    GameManager::I().gameMode = GameMode::VERSUS;
    ViewManager::SwitchBehindCover(ViewIndex::ArenaView);
  }

 private:
  void LoadTournamentSprite() {
    const TournamentData& bracket = DataManager::I().tournamentData;
    const FighterPortrait player = ConfigDataManager::Hero(Team::Leader()).getSprite2(true);
    for (int round = 0; const auto& nodes : tounaments) {
      for (size_t slot = 0; TounamentNode * node : nodes) {
        // With a current round of 1, round 0 is drawn as decided, round 1 as open and later rounds
        // as vacant. Once the current round equals the number of played rounds, every column is
        // decided.
        if (round > bracket.roundCurrent) {
          node->OnShowLocked();
        } else {
          node->OnShowUnlocked(player, bracket.rounds.at(round).nodes.at(slot++),
                               round < bracket.roundCurrent);
        }
      }
      ++round;
    }
  }

  void TournamentChecking() {
    DataManager& data = DataManager::I();
    if (data.tournamentData.roundCurrent < TournamentData::kPlayedRounds) return ShowRunning();

    // Must be read before the clearing below, which replaces the run that it describes.
    const bool isChampion = data.tournamentData.ERoundCurrent() == ETounamentRound::Completed;
    data.OnClearTour();
    data.LoadTournamentData();
    data.SaveTournamentData();
    // The nodes still hold the finished bracket although the data is already new. The final's
    // winner is taken from slot 0 if the player won the cup and from slot 1 otherwise.
    ShowChampion(tounaments.back().at(isChampion ? 0 : 1)->Shown());
    txtRound->SetKey(isChampion ? "Tournament.Champion" : "Tournament.Lost");
    // A lost run shows the winner and the restart button but pays no prize.
    if (!isChampion) return;
    objWin->Show();
    champion_->OnShow(Team::Leader());
  }

  void ShowRunning() {
    ShowChampion(std::nullopt);
    txtRound->SetKey(TournamentRound::At(DataManager::I().tournamentData.roundCurrent).nameKey);
  }

  /// Without one, the run goes on.
  void ShowChampion(const std::optional<FighterPortrait>& whose) {
    const bool isOver = whose.has_value();
    // The portrait is optional and may be read only when the run is over.
    if (isOver) ShowPortrait(*iconWiner, *whose);
    iconWiner->SetActive(isOver);
    cup_->SetActive(!isOver);
    btnPlay->SetActive(!isOver);
    btnRestart->SetActive(isOver);
    objBlock->SetActive(isOver);
  }

  void OnPlay() {
    PlaySound(MenuSoundIndex::CHOOSE);
    // A ticket lets the player in directly; otherwise the match opens only after a video that was
    // earned.
    if (_tournamentTicket > 0) return OnPlayGame();
    AdsManager::I().ShowRewardBasedVideo("TournamentView_Play", this, [](bool isEarned) {
      if (isEarned) OnPlayGame();
    });
  }

  static void OnPlayGame() {
    const TournamentData& bracket = DataManager::I().tournamentData;
    // A finished run has no round at this index, and `at` would throw.
    if (bracket.roundCurrent >= TournamentData::kPlayedRounds) return;
    // The opponent is read from slot 1 of the current round, with up to three fighters to pass on.
    const TournamentNodeData& rival = bracket.rounds.at(bracket.roundCurrent).nodes.at(1);
    GameManager& game = GameManager::I();
    // A trial fight on the way through the hero screen leaves another mode behind.
    game.gameMode = GameMode::TOURNAMENT;
    game.npc = rival.CharId;
    game.npc2 = rival.CharId2;
    game.npc3 = rival.CharId3;
    DialogManager::Show(DialogIndex::BoosterDialog);
  }

  void OnRestart() {
    PlaySound(MenuSoundIndex::CLICK);
    // The new bracket has been in the saved data since `TournamentChecking`, so a restart only has
    // to draw it.
    ShowRunning();
    LoadTournamentSprite();
  }

  static void OnShopHero() {
    PlayMusic(MusicIndex::MENU);
    PlaySound(MenuSoundIndex::CLICK);
    ViewManager::SwitchBehindCover(ViewIndex::ShopView);
  }

  void ShowHelp(bool isShown) const {
    PlaySound(MenuSoundIndex::CLICK);
    objPopupHelp->SetActive(isShown);
  }

  /// The slots, by round.
  std::array<std::vector<Handle<TounamentNode>>, TournamentData::kPlayedRounds> tounaments;
  Handle<Portrait> iconWiner;
  Handle<Node> btnPlay;
  Handle<Node> btnRestart;
  Handle<Node> objBlock;
  Handle<Text> txtRound;
  Handle<Text> txtTitle;
  Handle<ChampionPrize> objWin;
  Handle<Node> objPopupHelp;
  Handle<HeroUIManager> champion_;
  Handle<Node> cup_;
  Handle<Node> videoMark_;
  int _tournamentTicket = 0;
  // The key must stay as it is spelled, or an earlier visit would no longer be found.
  StoredInt hasVisited_{"firt.tournament"};
};

}  // namespace

INK_COMPONENT(TounamentView);

}  // namespace ink
