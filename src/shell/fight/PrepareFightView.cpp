/*
 * Presents the two teams and starts the battle three and a half seconds after the view has walked
 * in. Setup fills the lineups and the title, WalkedIn chooses between boss and versus and starts
 * ShowBanner, and that routine ends by loading the battle. WalkedOut cancels the routine and
 * clears the banners for the next visit.
 */
#include "battle/match/GameManager.h"
#include "core/save/DataManager.h"
#include "gui/Sounds.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/views/ViewManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "shell/fight/FightTitle.h"
#include "shell/fight/Lineup.h"

namespace ink {
namespace {

constexpr float kBannerDelay = 0.5f;
constexpr float kBannerSeconds = 3.0f;

/// The versus screen: both teams face each other under a banner, and then the battle loads.
class PrepareFightView : public View {
 public:
  void Load(TemplateReader& reader) override {
    View::Load(reader);
    reader.Bind("p1UIs", p1UIs);
    reader.Bind("p2UIs", p2UIs);
    reader.Bind("spineBoss", spineBoss);
    reader.Bind("spineVS", spineVS);
    reader.Bind("txtFight", title_);
  }

  void Setup(const ViewParams* viewParams) override {
    View::Setup(viewParams);
    p1UIs->ShowHeroes(Lineup::Heroes());
    p2UIs->ShowOpponents(Lineup::Opponents());
    title_->SetText(FightTitle(PlayState::I().LevelSelected(), PlayState::I().MapSelected()));
  }

  void WalkedIn() override {
    View::WalkedIn();
    const GameManager& game = GameManager::I();
    // In PVP the selected level does not count, so that even a boss level gets the versus banner
    // there.
    isBoss = game.isLevelBoss(PlayState::I().LevelSelected()) && game.gameMode != GameMode::PVP;
    PlayMusic(MusicIndex::PREPARE);
    StartRoutine(ShowBanner());
  }

  void WalkedOut() override {
    // Without this, a view left early would still enter the battle once its waits ran out.
    StopAllRoutines();
    AudioManager::I().StopMusic();
    spineBoss->SetActive(false);
    spineVS->SetActive(false);
  }

 private:
  Routine ShowBanner() {
    co_await Seconds(kBannerDelay);
    // Exactly one of the two banners is on, and the sound below follows the same flag.
    spineBoss->SetActive(isBoss);
    spineVS->SetActive(!isBoss);
    if (DataManager::I().isSoundOn)
      Audio::PlayOneShot(AudioClip::Get(isBoss ? "fight/boss" : "fight/versus"));
    p1UIs->ShowOff();
    p2UIs->ShowOff();
    co_await Seconds(kBannerSeconds);
    EnterBattle();
  }

  static void EnterBattle() {
    // The view switch is passed as a callback, so the versus screen stays up until the loader
    // calls it.
    GlobalGUI::I().loadBattle->EnterBattle([] { ViewManager::SwitchView(ViewIndex::EmptyView); });
  }

  Handle<Lineup> p1UIs;
  Handle<Lineup> p2UIs;
  Handle<Node> spineBoss;
  Handle<Node> spineVS;
  Handle<Text> title_;
  bool isBoss = false;
};

}  // namespace

INK_COMPONENT(PrepareFightView);

}  // namespace ink
