/*
 * Prepares a fight: the player picks a hero and a difficulty, sees the opponent and starts. The
 * level comes from PlayState and the opponent from GameManager, so both must be set before the
 * screen opens. WalkedIn draws everything from that state and from the last hero used, after which
 * the list's events and the handlers update single parts. A guided visit blocks the panel for a
 * moment before the guidance appears.
 */
#include "shell/modes/StoryModeView.h"

#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "core/save/DataManager.h"
#include "fight/look/FighterFigure.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/MessageParams.h"
#include "gui/views/ViewManager.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progression/heroes/HeroUIManager.h"
#include "shell/modes/FightPicker.h"
#include "shell/modes/FighterList.h"

namespace ink {
namespace {

constexpr Color colorLock = Color::Rgb(0x6f6a88);
constexpr float kGuidanceDelay = 2;
/// The four difficulties of a level are all filed under this chapter.
constexpr int kDifficultyChapter = 1;

// Asks about the level under the cursor. The chapter passed is the fixed one, whatever MapSelected
// holds.
bool IsUnlocked(int dif) {
  return DataManager::I().OnGetUnlockLevel(PlayState::I().LevelSelected(), dif, kDifficultyChapter) == 1;
}

void OfferUnlock(int hero) {
  DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                      MessageWithOptionDialogParams{
                          .msg = Localize("Story.HeroLocked", ToUpper(ConfigDataManager::Hero(hero).name)),
                          .OnOptionButton = [] { ViewManager::SwitchBehindCover(ViewIndex::ShopView); },
                          .option = ToUpper(Localize("Heroes.Unlock"))});
}

}  // namespace

INK_COMPONENT(StoryModeView);

// Maps a level to a fighter through a table that covers levels 8 to 37 and holds each of those
// numbers once, so no two levels share a fighter. Level 8 gives 13, level 10 gives 8 and level 37
// gives 12, while 7 and 38 are returned unchanged.
int StoryModeView::GetFighter(int level) {
  constexpr int kFirstMoved = 8;
  constexpr std::array kMoved{13, 14, 8,  15, 16, 17, 23, 25, 31, 18, 32, 19, 20, 33, 34,
                              35, 26, 27, 21, 28, 36, 29, 37, 22, 30, 9,  10, 11, 24, 12};
  // A level below 8 gives a negative difference, which becomes a huge unsigned value. The single
  // comparison below thus rejects both ends of the range.
  const auto index = static_cast<size_t>(level - kFirstMoved);
  return index < kMoved.size() ? kMoved[index] : level;
}

void StoryModeView::Load(TemplateReader& reader) {
  View::Load(reader);
  reader.Bind("coins/value", txtCoin);
  reader.Bind("gems/value", txtGem);
  reader.Bind("fighterListContent", fighterListContent);
  reader.Bind("P1Image", P1Image);
  reader.Bind("P2Image", P2Image);
  reader.Bind("txtNameP1", txtNameP1);
  reader.Bind("txtNameP2", txtNameP2);
  reader.Bind("imgRank", imgRank);
  reader.Bind("txtMode", txtMode);
  reader.Bind("objSelectMode", objSelectMode);
  reader.BindAll("txtDif", txtDifs);
  reader.Bind("animSeletHero", animSeletHero);
  reader.Bind("tfArrow", tfArrow);
  reader.Bind("header/txtTitle", txtLevel);
  reader.Bind("panelBlock", panelBlock);
  reader.Handler("StartGame", &StoryModeView::StartGame);
  reader.Handler("OnChangeDifficult", &StoryModeView::OnChangeDifficult);
  reader.Handler("OnSelectDifficult", &StoryModeView::OnSelectDifficult);
}

void StoryModeView::OnCreate() {
  DataManager::I().OnItemChange.Subscribe(this, [this] { OnRefreshItem(); });
  fighterListContent->onLockedChosen.Subscribe(this, OfferUnlock);
  // The guidance advances here and not in OnChooseFighter, because WalkedIn calls that method too
  // and its preselection is no step by the player.
  fighterListContent->onChosen.Subscribe(this, [this](int hero) {
    OnChooseFighter(hero);
    AdvanceGuidance();
  });
}

void StoryModeView::OnStart() {
  if (TutorialView1::IsScheduled("StoryModeView")) StartRoutine(ShowGuidance());
}

Routine StoryModeView::ShowGuidance() {
  // Holds back input until the guidance is up, so the player cannot get ahead of it during the
  // delay.
  panelBlock->SetActive(true);
  co_await Seconds(kGuidanceDelay);
  guidance->OnShowTutIndex0(fighterListContent->GetNode());
  guidance->OnShow();
  panelBlock->SetActive(false);
}

void StoryModeView::Setup(const ViewParams* viewParams) {
  View::Setup(viewParams);
  // Brings the locks in the list up to date before WalkedIn highlights a hero in it.
  fighterListContent->CheckUnlockData();
}

void StoryModeView::WalkedIn() {
  View::WalkedIn();
  PlayMusic(MusicIndex::WORLDMAP);
  // Starts on the lowest unlocked difficulty at each entry, replacing an earlier choice. If none
  // is unlocked, currentDifficult keeps its value.
  for (int dif = 0; dif < std::ssize(txtDifs); ++dif) {
    if (!IsUnlocked(dif)) continue;
    currentDifficult = static_cast<GameDifficult>(dif);
    break;
  }
  const int last = DataManager::I().saveData.lastHeroChoose;
  // A stored index at or past the end of the hero table falls back to hero 0: with 12 records, 11
  // is kept and 12 becomes 0.
  OnChooseFighter(last < std::ssize(ConfigDataManager::I().configHeroData.records) ? last : 0);
  txtMode->SetKey(DifficultyKey(currentDifficult));
  OnChooserP2();
  txtLevel->SetKey("Story.Level", PlayState::I().MapSelected() + 1, PlayState::I().LevelSelected() + 1);
  OnRefreshItem();
}

void StoryModeView::WalkedOut() {
  // Leaving ends the routine that would have lifted it.
  panelBlock->SetActive(false);
  AudioManager::I().StopMusic();
}

void StoryModeView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  ViewManager::SwitchBehindCover(ViewIndex::SelectLevelView);
}

void StoryModeView::OnChooseFighter(int chooseIndex) const {
  const HeroDataRecord& hero = ConfigDataManager::Hero(chooseIndex);
  P1Image->OnShow(chooseIndex);
  fighterListContent->Highlight(chooseIndex);
  // Remembered in the save data so that the next WalkedIn begins with the same hero.
  DataManager::I().saveData.lastHeroChoose = chooseIndex;
  txtNameP1->SetText(hero.name);
  imgRank->SetSprite(RankArt::spriteRanks(hero.getRank()));
}

void StoryModeView::OnChooserP2() const {
  // Reads the opponent already held by the match, which SelectLevelView sets just before it
  // switches to this screen.
  const int npc = GameManager::I().npc;
  const ConfigFighterRecord& opponent = ConfigDataManager::I().configFighterNPC[npc];
  P2Image->Show(FighterKind::Computer, npc, opponent.skin_name);
  txtNameP2->SetText(opponent.DisplayName());
}

void StoryModeView::OnRefreshItem() const {
  txtCoin->SetNumber(DataManager::I().brell());
  txtGem->SetNumber(DataManager::I().diamond());
}

// Toggles the difficulty panel, so the same call opens and closes it. The hero list moves out as
// the panel opens and back in as it closes, and a vertical scale of -1 turns the arrow over.
void StoryModeView::OnChangeDifficult() {
  isShowSelectDif = !isShowSelectDif;
  tfArrow->SetScale({1, isShowSelectDif ? -1 : 1});
  animSeletHero->Play(isShowSelectDif ? "moveout_selecthero" : "movein_selecthero");
  objSelectMode->SetActive(isShowSelectDif);
  // The colours are worked out at each toggle for the level under the cursor, with the position in
  // txtDifs serving as the difficulty.
  for (int dif = 0; Text * text : txtDifs) text->color = IsUnlocked(dif++) ? Color::White() : colorLock;
}

void StoryModeView::OnSelectDifficult(int dif) {
  // The panel is open when a difficulty is tapped, so this toggle closes it, even if the choice is
  // then refused.
  OnChangeDifficult();
  if (!IsUnlocked(dif)) {
    // The message names the difficulty still in force, not the one tapped, and currentDifficult is
    // left alone.
    return Prompts::Message(Localize("Story.DifficultyLocked", Localize(DifficultyKey(currentDifficult))));
  }
  currentDifficult = static_cast<GameDifficult>(dif);
  txtMode->SetKey(DifficultyKey(currentDifficult));
}

void StoryModeView::StartGame() {
  PlaySound(MenuSoundIndex::CLICK);
  GameManager& game = GameManager::I();
  // Training starts the fight at once. The other modes open the booster dialog first.
  game.gameMode == GameMode::TRANING ? game.OnPlay() : DialogManager::Show(DialogIndex::BoosterDialog);
  AdvanceGuidance();
}

}  // namespace ink
