#pragma once

#include <string>
#include <vector>

#include "fight/NpcControl.h"
#include "fight/PlayerControl.h"
#include "fight/ai/AIControl.h"
#include "fight/arena/Arena.h"
#include "platform/scene/Pool.h"
#include "support/CoreFixture.h"

namespace ink {

/// A bare arena: a flat stage, no HUD, controls that a test writes, and a record of what fighters report.
struct TestArena : Arena, FightCamera, FightControls {
  MapBounds Bounds() const override { return {-500, 500, 330, -27}; }
  BaseCharacter* Player() const override { return player; }
  FightCamera& GetCamera() override { return *this; }
  FightControls& Controls() override { return *this; }
  FighterHud* Hud(bool isPlayer) override { return isPlayer ? playerHud : nullptr; }
  void ShowDamage(int value, Vec2, bool) override { lastNumber = value; }
  void ShowInterface(bool isShow) override { isInterfaceShown = isShow; }
  void ShowPushControl(bool isShow) override { isPushShown = isShow; }
  void OnHightLightSkill(bool, bool isShow) override { isHighlighting = isShow; }
  bool IsHightLightSkill() const override { return isHighlighting; }
  void OnFighterDown() override {}
  bool OfferRevive() override { return std::exchange(hasRevive, false); }
  void ShowNewEnemy() override { ++newEnemies; }
  void EndFight(bool isWin) override { results.push_back(isWin); }

  Rect ShownRect() const override { return view; }
  void ShakeNormal() override {}
  void ShakeShort() override {}
  void ShowP1(float) override { isZoomed = true; }
  void ShowP2(float) override { isZoomed = true; }
  void ResetShow() override { isZoomed = false; }
  void Flash() override {}

  void SetLocks(const SkillLocks& given) override { locks = given; }
  void UpdateInput(FightInput& record) override {
    input.unlockUltra = record.unlockUltra;
    record = input;
    input.ForgetPresses();
  }
  void StartZorvCoolDown(float) override {}
  void StartUltraCoolDown(float) override {}
  void SetIconSkill() override {}
  void ShowNotice(std::string_view key) override { notices.emplace_back(key); }

  /// What the player does from the next frame on; presses last for that one frame.
  FightInput input;
  Handle<BaseCharacter> player;
  FighterHud* playerHud = nullptr;
  Rect view{{-600, -100}, {600, 400}};
  bool hasRevive = false;

  SkillLocks locks;
  int lastNumber = 0;
  bool isInterfaceShown = true;
  bool isPushShown = false;
  bool isHighlighting = false;
  bool isZoomed = false;
  int newEnemies = 0;
  std::vector<bool> results;
  std::vector<std::string> notices;
};

/// Two real fighters in a `TestArena`, on the fourth level of the campaign.
class FightFixture : public CoreFixture {
 protected:
  FightFixture() {
    PlayState::I().gameMode = GameMode::VERSUS;
    PlayState::I().LevelSelected() = 3;
    PlayState::I().MapSelected() = 0;
    arena.Open();
    pool = Node::Create(GameConfig::EFFECT_POOL_NAME).Add<Pool>();
  }

  /// The player stands at the origin and the computer `distance` to its right. Neither takes critical hits,
  /// and the computer does nothing until its `aiParam` is given some rates.
  void Begin(float distance = 40, const std::vector<int>& heroes = {0}, const std::vector<int>& foes = {0}) {
    pool->DespawnAll();
    if (player) player->GetNode().Destroy();
    if (npc) npc->GetNode().Destroy();
    arena.player = player =
        Template::Load(GameConfig::PLAYER_TEMPLATE_PATH).Instantiate().Get<PlayerControl>();
    player->InitFighter(heroes, true);
    npc = Template::Load(GameConfig::NPC_TEMPLATE_PATH).Instantiate().Get<NpcControl>();
    npc->InitFighter(foes, false);
    npc->SetPosition({distance, 0});
    npc->aiControl->aiParam = {.melee_range = distance + 1000};
    player->_critRate = npc->_critRate = 0;
    BaseCharacter::Oppose(*player, *npc);
    Step(2);
    player->StartFight();
    npc->StartFight();
    arena.isFighting = true;
  }

  /// Presses a button for one frame, as in `Press(&FightInput::attack)`.
  void Press(bool FightInput::*button) {
    arena.input.*button = true;
    Step();
  }

  /// Plays until the condition holds; false if it still does not after that many seconds.
  template <class F>
  bool WaitFor(F condition, float seconds = 5) {
    for (float waited = 0; !condition() && waited < seconds; waited += Time::kStep) Step();
    return condition();
  }

  TestArena arena;
  Handle<Pool> pool;
  Handle<PlayerControl> player;
  Handle<NpcControl> npc;
};

}  // namespace ink
