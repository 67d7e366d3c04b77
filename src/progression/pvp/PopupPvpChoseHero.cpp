/*
 * Runs the timed hero pick before a ladder fight. Show freezes the rank, draws both sides and
 * starts the countdown, during which the opponent turns from a shadow into a known fighter. A tap
 * writes the hero straight into the ladder's player entry, and StartFight reads it from there when
 * the time is up. There is no separate confirmation: whichever hero the entry holds at the end is
 * the one that fights.
 */
#include "progression/pvp/PopupPvpChoseHero.h"

#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "fight/look/FighterFigure.h"
#include "gui/Sounds.h"
#include "platform/base/Random.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "progression/ladder/FLeaderBoardManager.h"
#include "progression/pvp/PVPPlayerInfo.h"
#include "progression/pvp/PortraitGrid.h"
#include "progression/pvp/PvpRules.h"

namespace ink {
namespace {

constexpr int kPickSeconds = 10;
// The reveal falls 3 to 7 seconds into the count, both included, which is why Show passes the
// later bound plus 1. The counter then reads between 7 and 3.
constexpr int kEarliestReveal = 3;
constexpr int kLatestReveal = 7;

}  // namespace

/// One side of the hero pick: a card with the living fighter, or with its shadow.
class PvpChoseHeroUI : public PVPPlayerInfo {
 public:
  void Load(TemplateReader& reader) override {
    PVPPlayerInfo::Load(reader);
    reader.Bind("skeletonGraphic", skeletonGraphic);
    reader.Bind("txtPlace", txtPlace_);
    reader.Bind("txtFighter", txtFighter_);
    reader.Bind("unknown", unknownStats_);
  }

  void Show(const PlayerInfo& entry) const { Present(entry, false); }
  void ShowBase(const PlayerInfo& entry) const { Present(entry, true); }

 private:
  // Both public methods end here and differ only in isHidden. It replaces a computer fighter's
  // name with question marks, but the player's hero is named either way.
  void Present(const PlayerInfo& entry, bool isHidden) const {
    PVPPlayerInfo::Show(entry);
    if (entry.isPlayer) {
      const HeroDataRecord& hero = ConfigDataManager::Hero(entry.heroId);
      skeletonGraphic->Show(FighterKind::Hero, entry.heroId, hero.getSkin());
      txtFighter_->SetText(hero.name);
    } else {
      const ConfigFighterRecord& fighter = ConfigDataManager::I().configFighterNPC[entry.heroId];
      skeletonGraphic->Show(FighterKind::Computer, entry.heroId, fighter.skin_name);
      txtFighter_->SetText(isHidden ? "???" : fighter.DisplayName());
    }
    const int playerPlace = FLeaderBoardManager::I().pvpPlayerInfo.pvpTop;
    // While the player stands within the bots' table, a bot shows its own pvpTop; further down,
    // ShownPlace makes up a random place close to the player's.
    txtPlace_->SetKey("Pvp.Rank", entry.isPlayer ? playerPlace : PvpRules::ShownPlace(entry, playerPlace));
    skeletonGraphic->SetSilhouette(isHidden);
    unknownStats_->SetActive(isHidden);
  }

  Handle<FighterFigure> skeletonGraphic;
  Handle<Text> txtPlace_;
  Handle<Text> txtFighter_;
  Handle<Node> unknownStats_;
};

INK_COMPONENT(PvpChoseHeroUI);
INK_COMPONENT(PopupPvpChoseHero);

void PopupPvpChoseHero::Load(TemplateReader& reader) {
  reader.Bind("imgCounDown", imgCounDown);
  reader.Bind("animCountDown", animCountDown);
  reader.Bind("playerUI", playerUI);
  reader.Bind("npcUI", npcUI);
  reader.Bind("tfParentHeroItem", tfParentHeroItem);
  tfParentHeroItem->onClick = [this](int hero) { OnButtonHeroItem(hero); };
}

void PopupPvpChoseHero::Show() {
  FLeaderBoardManager::I().isFrozenRank = true;
  Popup::Show();
  imgCounDown->SetActive(false);
  ShowPick();
  npcUI->ShowBase(*FLeaderBoardManager::I().pvpNPCInfo());
  StartRoutine(CountDown(Random::Range(kEarliestReveal, kLatestReveal + 1)));
}

void PopupPvpChoseHero::OnDisable() {
  // Existing can give null, so the popup can be switched off even when there is no ladder left to
  // unfreeze.
  if (FLeaderBoardManager* ladder = FLeaderBoardManager::Existing()) ladder->isFrozenRank = false;
}

void PopupPvpChoseHero::ShowPick() const {
  const PlayerInfo& player = FLeaderBoardManager::I().pvpPlayerInfo;
  playerUI->Show(player);
  std::vector<PortraitGrid::Choice> choices;
  // Locked heroes are listed too, so a cell's index equals the hero's id, and OnButtonHeroItem
  // relies on that. Leaving any out would make taps pick the wrong hero.
  for (int id = 0; id < ConfigDataManager::I().configHeroData.Count(); ++id) {
    const HeroDataRecord& hero = ConfigDataManager::Hero(id);
    choices.push_back({hero.getSprite2(true), RankArt::color_Rank(hero.getRank()), id == player.heroId,
                       !hero.getUnlocked()});
  }
  tfParentHeroItem->Show(choices);
}

void PopupPvpChoseHero::OnButtonHeroItem(int hero) const {
  // This is a reference into the ladder's entry, so assigning to it below changes what ShowPick
  // and StartFight read.
  int& picked = FLeaderBoardManager::I().pvpPlayerInfo.heroId;
  if (hero == picked || !ConfigDataManager::Hero(hero).getUnlocked()) return;
  PlaySound(MenuSoundIndex::CLICK);
  picked = hero;
  ShowPick();
}

Routine PopupPvpChoseHero::CountDown(int timeShowNPC) {
  co_await NextFrame();
  // Each second shows how many are left, from ten down to one; the fight starts when none is.
  for (int second = 0; second < kPickSeconds; ++second) {
    // With timeShowNPC at 3, the fourth pass reveals the opponent while the counter shows 7, and
    // that second has its own sound.
    const bool isReveal = second == timeShowNPC;
    if (isReveal) npcUI->Show(*FLeaderBoardManager::I().pvpNPCInfo());
    imgCounDown->SetActive(true);
    imgCounDown->SetNumber(kPickSeconds - second);
    animCountDown->Play("CounDown");
    PlaySound(isReveal ? MenuSoundIndex::CHAR_SELECTED : MenuSoundIndex::CHOOSE);
    co_await Seconds(1);
  }
  StartFight();
}

void PopupPvpChoseHero::StartFight() const {
  const FLeaderBoardManager& ladder = FLeaderBoardManager::I();
  // The pick takes slot 1 while the slot's own hero is parked in playerCache, so the team the
  // player has set up can be put back later.
  PvpRules::LendFirstSlot(ladder.pvpPlayerInfo.heroId);
  GameManager& game = GameManager::I();
  game.npc = ladder.pvpNPCInfo()->heroId;
  // A ladder fight has a single opponent, so nothing that an earlier match left in the other two
  // places may stay.
  game.npc2 = game.npc3 = TeamSlots::kEmpty;
  game.OnPlay();
  SetActive(false);
}

}  // namespace ink
