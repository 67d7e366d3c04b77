#pragma once

#include <vector>

#include "fight/arena/Arena.h"
#include "platform/scene/SingletonMono.h"

namespace ink {

class CameraFxHandle;
class FxSkill;
class InGameGUI;
class InputNote;
class MapInfo;
class ShowDamageController;

/// Runs a battle: builds the stage and the two fighters from the match state, plays the start sequence, keeps
/// the clock, and gives the team slots back when the scene ends. To the fighters it is the `Arena`.
///
/// Outside a battle there is none, so a screen that may be shown anywhere asks `Existing()`.
class InGameManager : public SingletonMono<InGameManager>, public Arena {
 public:
  using SingletonMono::Existing;
  using SingletonMono::I;

  static constexpr int sMaxReborn = 1;

  BaseCharacter* Player() const override;
  BaseCharacter* NPC() const;

  /// Both fighters charge, the banner plays, and the fight is on.
  Routine IEStartGame();
  /// Shows the result's banners. Only the first call counts.
  void BattleEnd(bool isWin);
  /// Brings the player's team back, and runs the start sequence again.
  void Reborn();
  /// Brings in the next opponent of a survival run.
  void CreateNewNpcEnemy();

  /// Both hold or release the fighters, the clock and the time scale.
  void OnPause();
  void OnResume();

  /// Writes the team as it was before the fight back into the stored slots.
  void ResetPlayer() const;
  /// A hero won after the fight joins the first empty slot of that team.
  void OnUnlockHeroAds(int heroId);
  /// Loads the menus, which open on the screen that the match state names.
  static void ChangeScene();

  MapBounds Bounds() const override;
  FightCamera& GetCamera() override;
  FightControls& Controls() override;
  FighterHud* Hud(bool isPlayer) override;
  void ShowDamage(int value, Vec2 position, bool isCrit) override;
  void ShowInterface(bool isShow) override;
  void ShowPushControl(bool isShow) override;
  void OnHightLightSkill(bool isPlayer, bool isShow) override;
  bool IsHightLightSkill() const override;
  void OnFighterDown() override;
  bool OfferRevive() override;
  void ShowNewEnemy() override;
  void EndFight(bool isWin) override;

  void Load(TemplateReader& reader) override;

  Handle<MapInfo> currentMap;
  Handle<BaseCharacter> playerP1;
  Handle<BaseCharacter> npcP2;
  /// Sound was off when the battle began.
  bool isMute = false;
  int RebornCounter = 0;
  /// The loading cover has been told to lift.
  bool hideLoading = false;
  float fightTime = 0;
  /// The player's own team. The stored slots are reordered while it fights, and slot 1 may be on loan.
  int player = -1;
  int player2 = -1;
  int player3 = -1;
  bool pause = false;
  bool isEndBattle = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;

  void InitBattle();
  void TakeTeam();
  void BuildStage();
  void PreloadMoves();
  void CreatePlayer();
  void CreateNpc();
  Routine StartFight();
  Routine ReturnToMarks();
  Routine SpawmNewNpc();

  Handle<FxSkill> fxSkill;
  Handle<CameraFxHandle> camera_;
  Handle<InGameGUI> gui_;
  Handle<InputNote> controls_;
  Handle<ShowDamageController> numbers_;
  TaskId startSequence_ = TaskId::None;
  /// Set when the battle is built. The mode may change before the scene ends.
  bool restoresTeam_ = false;
};

}  // namespace ink
