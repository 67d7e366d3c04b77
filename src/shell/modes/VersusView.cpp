/*
 * Leads two sides to a fight in steps: player 1 confirms, the opponent is confirmed, a stage can
 * be picked and the fight started. The flags p1Choose and p2Choose hold the present step, and
 * GiveTurnToP1 and GiveTurnToP2 set them together with the buttons, the start button and the stage
 * panel, so that the screen and the flags agree. In training the opponent counts as confirmed as
 * soon as player 1 is done.
 */
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "fight/look/FighterFigure.h"
#include "gui/Sounds.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progression/heroes/HeroUIManager.h"
#include "shell/modes/FightPicker.h"
#include "shell/modes/FighterList.h"

namespace ink {
namespace {

/// One side's button.
struct SideButton {
  // The label is found beneath the button's own id: "btnSelectP1" binds that image and the text
  // "btnSelectP1/label".
  void Load(TemplateReader& reader, const std::string& id) {
    reader.Bind(id, image);
    reader.Bind(id + "/label", label);
  }

  void Show(std::string_view key, bool hasTurn) const {
    label->SetKey(key);
    image->SetSprite(hasTurn ? "ui/button_green" : "ui/button_violet");
  }

  Handle<Image> image;
  Handle<Text> label;
};

/// The two sides confirm in turn; then the stages take the place of the heroes, and the fight can start.
class VersusView : public FightPicker {
 public:
  void Load(TemplateReader& reader) override {
    FightPicker::Load(reader);
    reader.Bind("P1Image", P1Image);
    reader.Bind("P2Image", P2Image);
    reader.Bind("tfP1/name", nameP1_);
    reader.Bind("tfP2/name", nameP2_);
    buttonP1_.Load(reader, "btnSelectP1");
    buttonP2_.Load(reader, "btnSelectP2");
    reader.Bind("animSeletHero", animSeletHero);
    reader.Bind("animSelectBackground", animSelectBackground);
    reader.Bind("skelButtonStart", skelButtonStart);
    reader.Bind("btnStart", startButton_);
    reader.BindAll("imgSelectBackgroundActive", imgSelectBackgroundActive);
    reader.Handler("OnP1ChooseDone", &VersusView::OnP1ChooseDone);
    reader.Handler("OnP2ChooseDone", &VersusView::OnP2ChooseDone);
    reader.Handler("OnSelectBackground", &VersusView::OnSelectBackground);
    reader.Handler("StartGame", &VersusView::StartGame);
  }

  // Starts again at player 1's turn, whatever step had been reached when the view was last left.
  void WalkedIn() override {
    FightPicker::WalkedIn();
    PlaySound(MenuSoundIndex::CLICK);
    txtTitleMode->SetKey(IsTrial() ? "Arcade.TrainingMode" : "Arcade.VersusMode");
    ShowFighters();
    GiveTurnToP1();
  }

  // Leaves the view only while player 1 is choosing. From any later step, the stages included, it
  // goes back to player 1's turn instead.
  void OnBack() override {
    if (p1Choose) return FightPicker::OnBack();
    PlaySound(MenuSoundIndex::BACK);
    GiveTurnToP1();
  }

 private:
  static bool IsTrial() { return GameManager::I().gameMode == GameMode::TRANING; }

  void ShowFighters() const {
    // A negative stored choice falls back to hero 0, since the value is used to look up the hero's
    // record below.
    const int hero = std::max(GameManager::I().player.Get(), 0);
    P1Image->OnShow(hero);
    nameP1_->SetText(ConfigDataManager::Hero(hero).name);
    fighterListContent->Highlight(hero);

    const int npc = GameManager::I().npc;
    const ConfigFighterRecord& opponent = ConfigDataManager::I().configFighterNPC[npc];
    P2Image->Show(FighterKind::Computer, npc, opponent.skin_name);
    nameP2_->SetText(opponent.DisplayName());
  }

  // Overrides the picker's own method so that the marker moves with the stage. With stage 2, only
  // the third marker stays active.
  void SelectStage(int stage) override {
    FightPicker::SelectStage(stage);
    for (int i = 0; Node * marker : imgSelectBackgroundActive) marker->SetActive(i++ == stage);
  }

  void OnSelectBackground(int index) {
    PlaySound(MenuSoundIndex::CLICK);
    SelectStage(index);
  }

  // The same button confirms and cancels: once player 1 has confirmed, a second press takes the
  // choice back, along with whatever player 2 had confirmed.
  void OnP1ChooseDone() {
    PlaySound(MenuSoundIndex::CLICK);
    if (!p1Choose) return GiveTurnToP1();
    GiveTurnToP2();
    // Must follow GiveTurnToP2, which clears the confirmation. In training this sets it again at
    // once, so the start button is ready without a press for the opponent.
    SetP2Confirmed(IsTrial());
  }

  void OnP2ChooseDone() {
    // Player 2's button does nothing until player 1 has confirmed; it reads "Arcade.Waiting" until
    // then.
    if (p1Choose) return;
    if (p2Choose) return GiveTurnToP2();
    buttonP2_.Show("Arcade.Cancel", false);
    SetP2Confirmed(true);
    ShowStages(true);
  }

  void GiveTurnToP1() {
    p1Choose = true;
    buttonP1_.Show("Arcade.Select", true);
    buttonP2_.Show("Arcade.Waiting", false);
    SetP2Confirmed(false);
    ShowStages(false);
  }

  void GiveTurnToP2() {
    p1Choose = false;
    buttonP1_.Show("Arcade.Cancel", false);
    buttonP2_.Show("Arcade.Select", true);
    SetP2Confirmed(false);
    ShowStages(false);
  }

  // Keeps the flag, the grey of the start button and its animation in step.
  void SetP2Confirmed(bool isConfirmed) {
    p2Choose = isConfirmed;
    startButton_->greyed = !isConfirmed;
    skelButtonStart->Play(isConfirmed ? "animation" : "still");
  }

  void ShowStages(bool isShown) {
    // Both turn methods ask for the stages to be hidden, often when they already are. The exchange
    // stores the new state and leaves early on a repeat, so the panels don't play their way out
    // twice.
    if (std::exchange(showsStages_, isShown) == isShown) return;
    animSeletHero->Play(isShown ? "moveout_selecthero" : "movein_selecthero");
    animSelectBackground->Play(isShown ? "selectmap" : "selectmap_out");
  }

  void StartGame() {
    // Tested here as well, so a press on the greyed button starts nothing.
    if (p2Choose) StartFight();
  }

  Handle<HeroUIManager> P1Image;
  Handle<FighterFigure> P2Image;
  Handle<Text> nameP1_;
  Handle<Text> nameP2_;
  SideButton buttonP1_;
  SideButton buttonP2_;
  Handle<Animator> animSeletHero;
  Handle<Animator> animSelectBackground;
  Handle<Animator> skelButtonStart;
  Handle<Image> startButton_;
  std::vector<Handle<Node>> imgSelectBackgroundActive;

  /// Player 1 is still choosing.
  bool p1Choose = true;
  /// Player 2 has confirmed.
  bool p2Choose = false;
  bool showsStages_ = false;
};

}  // namespace

INK_COMPONENT(VersusView);

}  // namespace ink
