/*
 * Follows a team through switches, falls, revival and the end of a fight. A fall is caused by
 * SetHP(0) or a heavy blow, and the test then steps until the next member enters or arena.results
 * receives the outcome. Button and Panel stand in for the player's on-screen controls, keeping
 * what the fighter sends them and passing taps back to it. Match() holds the chosen heroes and the
 * hit points that outlast a fight, and arena holds the fight's own flags.
 */
#include "support/FightFixture.h"

namespace ink {
namespace {

using enum StateID;

struct Button : ReserveButton {
  int CharSlot() const override { return slot; }
  void Show(int charSlot, int, float, bool, std::function<void(int)> onSelect) override {
    slot = charSlot;
    select = std::move(onSelect);
  }
  // 10 marks a hidden button; it lies outside the team slots used here, so a test can tell the two
  // apart.
  void Hide() override { slot = 10; }
  void StartDelay() override { ++delays; }
  void Tap() const {
    // Without the copy, Show would assign over the function while it is still running.
    const auto onSelect = select;  // The switch replaces it.
    onSelect(slot);
  }

  int slot = 0;
  int delays = 0;
  std::function<void(int)> select;
};

struct Panel : FighterHud {
  void SetAvatar(int, bool) override {}
  void SetHp(float fraction) override { hp = fraction; }
  void SetKi(float, float) override {}
  void ShowHit() override {}
  std::span<ReserveButton* const> ReserveButtons() override { return pointers; }

  float hp = 0;
  Button buttons[3];
  // These point into the panel itself, so a copied panel would still refer to the buttons of the
  // first. They must also stay declared after the buttons.
  std::array<ReserveButton*, 3> pointers{&buttons[0], &buttons[1], &buttons[2]};
};

using TeamTest = FightFixture;

TEST_F(TeamTest, ATappedReserveTradesPlacesWithTheMemberInPlay) {
  Panel panel;
  arena.playerHud = &panel;
  Match().player2 = 1;
  Match().player3 = 6;
  Begin(40, {0, 1, 6});
  player->SetHP(player->MaxHP() / 2);
  // Button 1 stands for team slot 2, hero 6, because slot 0 is in play.
  panel.buttons[1].Tap();

  EXPECT_EQ(player->currentCharInfo().charId, 6);
  EXPECT_EQ(panel.hp, 1);
  EXPECT_EQ(panel.buttons[0].slot, 1);
  // The slots trade places: the button that offered slot 2 now offers slot 0, the member who just
  // left.
  EXPECT_EQ(panel.buttons[1].slot, 0);
  EXPECT_EQ(panel.buttons[2].slot, 10);
  EXPECT_EQ(panel.buttons[0].delays, 1);
  EXPECT_EQ(Match().player, 6);
  EXPECT_EQ(Match().player3, 0);
  panel.buttons[1].Tap();
  // The first hero returns with the half of its hit points that it left with.
  EXPECT_NEAR(panel.hp, 0.5, 0.01);
}

TEST_F(TeamTest, AFallenMemberStaysDownUnderFurtherBlowsUntilTheFirstLivingOneEnters) {
  Begin(40, {0}, {0, 1, 2});
  // Member 1 is already down, so the replacement must pass over it and pick member 2.
  npc->baseCharInfos[1].hp = 0;
  const HitData blow{.dame = 9999, .stunTime = 0.1f};
  npc->OnGetHit(blow, {});
  EXPECT_FALSE(arena.isFighting);
  Wait(0.5f);
  // A second blow during the fall must neither pull the fighter out of its dead state nor bring in
  // a replacement early.
  npc->OnGetHit(blow, {});
  Wait(0.3f);
  EXPECT_EQ(npc->currentState, npc->deadState.get());

  Wait(0.7f);
  EXPECT_EQ(npc->currentChar, 2);
  EXPECT_EQ(npc->HP(), npc->MaxHP());
  EXPECT_EQ(npc->KI(), npc->MaxKI());
  EXPECT_EQ(npc->stateID(), IdleStateID);
  EXPECT_TRUE(arena.isFighting && arena.isInterfaceShown);
  // AllRight reports on the whole team, so it stays false although the member in play is at full
  // health.
  EXPECT_FALSE(npc->AllRight());
}

TEST_F(TeamTest, AMemberFelledWhileEnteringIsReplacedInTurn) {
  Begin(40, {0}, {0, 1, 2});
  npc->SetHP(0);
  ASSERT_TRUE(WaitFor([&] { return npc->currentChar == 1; }));
  // Strikes as soon as member 1 is current, before the fight has resumed; the fall must still
  // count and bring in member 2.
  npc->SetHP(0);
  ASSERT_TRUE(WaitFor([&] { return arena.isFighting; }));
  EXPECT_EQ(npc->currentChar, 2);
}

TEST_F(TeamTest, AWinWhileAMemberIsDownDoesNotRestartTheFight) {
  Begin(40, {0, 1});
  player->SetHP(0);
  // Short enough that the player's replacement is still pending when the opponent falls. The win
  // must then override that entry, or the second member would set the fight going again.
  Wait(0.2f);
  npc->SetHP(0);
  Wait(0.2f);
  EXPECT_EQ(player->currentState, player->deadState.get());
  Wait(2);
  EXPECT_EQ(arena.results, std::vector{true});
  EXPECT_EQ(player->currentState, player->winState.get());
  EXPECT_FALSE(arena.isFighting);
}

TEST_F(TeamTest, TheEndWaitsForTheWinnersStrongSkillAndIsReportedOnce) {
  Begin();
  player->isStrongSkill = true;
  npc->SetHP(0);
  // A further drop below zero must not count as a second defeat, which would add another entry to
  // the results.
  npc->SetHP(-5);
  Wait(1);
  EXPECT_TRUE(arena.results.empty());
  player->isStrongSkill = false;
  Step(2);
  EXPECT_EQ(arena.results, std::vector{true});
  EXPECT_TRUE(npc->isDead());
  EXPECT_EQ(player->currentState, player->winState.get());
  // The winner's remaining hit points are stored for a later fight to pick up.
  EXPECT_EQ(Match().currentHP, player->HP());
}

TEST_F(TeamTest, ARevivalRestoresTheWholeTeamAndTheNextFallLoses) {
  arena.hasRevive = true;
  Begin(40, {0, 1});
  player->baseCharInfos[1].hp = 0;
  player->SetHP(0);
  Step(2);
  EXPECT_TRUE(player->isDead());
  // While a revival is on offer, the fall of the last member is not yet a defeat.
  EXPECT_TRUE(arena.results.empty());

  player->Reborn();
  player->StartFight();
  EXPECT_TRUE(player->AllRight());
  EXPECT_EQ(player->stateID(), IdleStateID);
  player->baseCharInfos[1].hp = 0;
  player->SetHP(0);
  Step(2);
  EXPECT_EQ(arena.results, std::vector{false});
}

TEST_F(TeamTest, ASurvivalRunCarriesHitPointsAndAsksForTheNextOpponent) {
  PlayState::I().gameMode = GameMode::SURVIVAL;
  Match().currentHP = 37;
  Begin();
  // The run's stored 37 replaces the full hit points that a fight would otherwise open with.
  EXPECT_EQ(player->HP(), 37);
  EXPECT_EQ(arena.lastNumber, 0);
  npc->SetHP(0);
  Step(2);
  EXPECT_EQ(arena.newEnemies, 1);
  EXPECT_TRUE(arena.results.empty());
}

/// The skills and effects of a stat sheet's two strong moves.
std::vector<const Template*> StrongMoveTemplates(const CharacterInfo& sheet) {
  std::vector<const Template*> templates;
  // Both moves are cast to their shared base so that the list has a single element type.
  for (const StrongMoveData* move : {static_cast<const StrongMoveData*>(&sheet.ultimateMoveData),
                                     static_cast<const StrongMoveData*>(&sheet.ultraMoveData)}) {
    templates.push_back(move->projectile.source);
    for (const Projectile& each : move->projectiles) templates.push_back(each.source);
    for (const auto* effects : {&move->prepareFx, &move->auraFx}) {
      for (const ParticleEffect& each : *effects) templates.push_back(each.source);
    }
  }
  for (const HitData& hit : sheet.hitDataList) templates.push_back(hit.hitFx);
  // The caller dereferences each entry, so moves and hits without a template must be dropped here.
  std::erase(templates, nullptr);
  return templates;
}

TEST_F(TeamTest, LoadingTheTeamReadiesEveryMembersMovesSoThatASwitchBuildsNothing) {
  Match().player2 = 1;
  Match().player3 = 6;
  Begin(40, {0, 1, 6}, {3, 4});
  // Taken before loading, to show that going through the reserves' sheets leaves the active
  // member's defence alone.
  const int def = player->def;
  player->LoadTeam();
  npc->LoadTeam();

  BaseCharacter& hero = *player;
  BaseCharacter& foe = *npc;
  for (const auto& [side, id, reserves] :
       {std::tuple(&hero, 0, std::vector{&CharacterInfo::OfHero(1), &CharacterInfo::OfHero(6)}),
        std::tuple(&foe, 3, std::vector{&CharacterInfo::OfComputer(4)})}) {
    for (const CharacterInfo* sheet : reserves) {
      for (const Template* source : StrongMoveTemplates(*sheet))
        EXPECT_TRUE(pool->Knows(*source)) << sheet->fighterName << ": " << source->Path();
    }
    // The member in play keeps its own figures.
    EXPECT_EQ(side->currentCharInfo().charId, id);
  }
  EXPECT_EQ(player->def, def);

  // If a switch needed a template that LoadTeam had missed, the pool's count would rise above this
  // one.
  const size_t known = pool->Known().size();
  player->SwitchChar(2);
  npc->SwitchChar(1);
  EXPECT_EQ(pool->Known().size(), known);
}

}  // namespace
}  // namespace ink
