/*
 * Runs the screen where the player picks a hero for an arcade fight or a survival run, and
 * registers the small screen that announces a new fighter. A tap travels from the card list
 * through its events: an owned hero becomes the current choice, and a locked one leads to an offer
 * to visit the shop. The choice is kept both in the view and in the save data, so that the next
 * visit starts from it.
 */
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/MessageParams.h"
#include "gui/views/ViewManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Device.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "progression/heroes/HeroUIManager.h"
#include "progression/heroes/Team.h"
#include "shell/modes/FightPicker.h"
#include "shell/modes/FighterList.h"

namespace ink {
namespace {

/// How far the two fighters stand from their edges of the screen.
struct Insets {
  // Both values are positive; Setup negates the opponent's.
  float hero;
  float opponent;
};
constexpr Insets kPhoneInsets{261, 210};
constexpr Insets kTabletInsets{144, 147};

void OfferShop(int) {
  DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                      MessageWithOptionDialogParams{
                          .msg = Localize("Arcade.Locked"),
                          .OnOptionButton = [] { ViewManager::SwitchBehindCover(ViewIndex::ShopView); },
                          .option = Localize("Common.Shop")});
}

/// Picks the hero who leads an arcade fight or a survival run.
class ArcadeView : public FightPicker {
 public:
  void Load(TemplateReader& reader) override {
    FightPicker::Load(reader);
    reader.Bind("charImage", charImage);
    reader.Bind("tfP1/name", txtNameP1);
    reader.Bind("tfP1", tfP1);
    reader.Bind("tfP2", tfP2);
    reader.Handler("OnFight", &ArcadeView::OnFight);
  }

  void Setup(const ViewParams* viewParams) override {
    FightPicker::Setup(viewParams);
    const Insets insets = Device::IsTablet() ? kTabletInsets : kPhoneInsets;
    tfP1->SetPosition({insets.hero, tfP1->Position().y});
    tfP2->SetPosition({-insets.opponent, tfP2->Position().y});
  }

  // The card list is built in Setup, so there are cards to highlight by now. A saved hero that the
  // table doesn't contain falls back to hero 0, and OnChooseFighter writes that 0 back to the
  // save.
  void WalkedIn() override {
    FightPicker::WalkedIn();
    PlayMusic(MusicIndex::MENU);
    const int last = DataManager::I().saveData.lastHeroChoose;
    OnChooseFighter(ConfigDataManager::I().configHeroData.Contains(last) ? last : 0);
    const bool isSurvival = GameManager::I().gameMode == GameMode::SURVIVAL;
    txtTitleMode->SetKey(isSurvival ? "Arcade.SurvivalMode" : "Arcade.ArcadeMode");
  }

 private:
  void OnCreate() override {
    FightPicker::OnCreate();
    fighterListContent->onLockedChosen.Subscribe(this, OfferShop);
    // The celebration belongs to a tap and not to OnChooseFighter, which WalkedIn also calls to
    // restore the last hero.
    fighterListContent->onChosen.Subscribe(this, [this](int hero) {
      OnChooseFighter(hero);
      charImage->Celebrate();
    });
  }

  void OnChooseFighter(int hero) {
    currentIndex = hero;
    DataManager::I().saveData.lastHeroChoose = hero;
    charImage->OnShow(hero);
    fighterListContent->Highlight(hero);
    txtNameP1->SetText(ConfigDataManager::Hero(hero).name);
  }

  // The swap comes first because StartFight may launch the match at once.
  void OnFight() {
    Team::Swap(1, currentIndex);
    StartFight();
  }

  Handle<HeroUIManager> charImage;
  Handle<Text> txtNameP1;
  Handle<Node> tfP1;
  Handle<Node> tfP2;
  int currentIndex = 0;
};

/// Announces a new fighter, and leads to the arcade picker.
class UnlockFighterView : public View {
 public:
  void Load(TemplateReader& reader) override {
    View::Load(reader);
    reader.Handler("OnOK", [] { ViewManager::SwitchView(ViewIndex::ArcadeView); });
  }
};

}  // namespace

INK_COMPONENT(ArcadeView);
INK_COMPONENT(UnlockFighterView);

}  // namespace ink
